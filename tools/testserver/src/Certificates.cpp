/*
 * Builds a throwaway chain in memory with OpenSSL: a self-signed authority, and a server
 * certificate signed with its key. Each certificate is filled in, given its extensions and signed
 * last, then written out as PEM text. The authority's private key is not among the results, so it
 * is gone once make() returns.
 */
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "testserver/HttpsServer.h"

namespace testserver {

namespace {

// The pointer's type picks the matching free function, so one deleter serves all three and a throw
// releases them too.
struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
};
template <typename T> using Owned = std::unique_ptr<T, Free>;

Owned<EVP_PKEY> newKey() {
    return Owned<EVP_PKEY>(EVP_EC_gen("P-256"));
}

void setName(X509_NAME* name, const std::string& commonName) {
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
}

// The context lets OpenSSL compute "hash" and "keyid" values from the two certificates, so the
// subject's public key and the issuer's own key identifier must already be set. A value it cannot
// parse adds nothing.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value)) {
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
}

Owned<X509> newCertificate(EVP_PKEY* key, const std::string& subject, long serial) {
    Owned<X509> cert(X509_new());
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starting a minute early tolerates a client clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    setName(X509_get_subject_name(cert.get()), subject);
    return cert;
}

std::string pem(X509* cert) {
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    // The buffer belongs to the BIO, so it is copied before the BIO is freed.
    return std::string(data, static_cast<std::size_t>(n));
}

std::string pem(EVP_PKEY* key) {
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(n));
}

} // namespace

Certificates Certificates::make(const std::string& host) {
    Owned<EVP_PKEY> caKey = newKey(), serverKey = newKey();
    if (!caKey || !serverKey) throw std::runtime_error("testserver: cannot make keys");

    Owned<X509> ca = newCertificate(caKey.get(), "Varnhollow test CA", 1);
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    // The signature covers every field and extension, so nothing may change after it.
    X509_sign(ca.get(), caKey.get(), EVP_sha256());

    Owned<X509> server = newCertificate(serverKey.get(), host, 2);
    X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get()));
    addExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(server.get(), ca.get(), NID_subject_alt_name, ("DNS:" + host).c_str());
    addExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    addExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    X509_sign(server.get(), caKey.get(), EVP_sha256());

    return {pem(ca.get()), pem(server.get()), pem(serverKey.get())};
}

} // namespace testserver
