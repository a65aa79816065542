#pragma once
// Type-safe enumerations: an enumeration is a final class derived from Enum whose constants are static
// instances of it, created once in declaration order. Each constant knows its declared name and its
// position, and is found by name without regard to case.
//
//     class Colour final : public Enum {
//     public:
//         static const Colour Red, Green;
//     private:
//         using Enum::Enum;
//     };
//     // Colour.cpp, in declaration order, then the registration:
//     const Colour Colour::Red{Enum::typeOf<Colour>("Colour"), "Red"};
//     const Colour Colour::Green{Enum::typeOf<Colour>("Colour"), "Green"};
//     static const bool registered = Enum::initEnum<Colour>("Colour");
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

class Enum {
  public:
    virtual ~Enum() = default;
    Enum(const Enum&) = delete;
    Enum& operator=(const Enum&) = delete;

    // The declared name; "" until the enumeration is registered.
    const std::string& Name() const { return name_; }
    // Position in declaration order, from 0.
    std::int32_t Index() const { return index_; }
    std::string toString() const { return name_; }

    // A new list of the constants of T in index order; nothing when T is not a registered enumeration.
    template <typename T> static std::optional<std::vector<const T*>> GetConstants() {
        auto all = constantsOf(typeid(T));
        if (!all) return std::nullopt;
        std::vector<const T*> out;
        out.reserve(all->size());
        for (const Enum* e : *all) out.push_back(static_cast<const T*>(e));
        return out;
    }
    // The constant of T named `name` (ignoring case unless `caseSensitive`), or null.
    template <typename T> static const T* ParseConstant(std::string_view name, bool caseSensitive = false) {
        return static_cast<const T*>(parse(typeid(T), name, caseSensitive));
    }

    // What an enumeration passes to its constants: its type and its qualified name for messages.
    struct Type {
        std::type_index type;
        const char* name;
    };
    template <typename T> static Type typeOf(const char* qualifiedName) { return {typeid(T), qualifiedName}; }

    // Registers T once its constants exist. False (with the reason on the log) on misuse: registered
    // twice, or no constants, or a constant that is not exactly of class T.
    template <typename T> static bool initEnum(const char* qualifiedName) {
        return registerType(typeid(T), qualifiedName);
    }

    // The last misuse reported, for tests ("" when none).
    static const std::string& lastError();

  protected:
    // Appends the constant to its enumeration's pending list. A constant made after its enumeration was
    // registered is refused (it stays unregistered, with index -1).
    Enum(Type type, const char* declaredName);

  private:
    static const std::vector<const Enum*>* constantsOf(std::type_index type);
    static const Enum* parse(std::type_index type, std::string_view name, bool caseSensitive);
    static bool registerType(std::type_index type, const char* qualifiedName);

    std::string declared_;
    std::string name_;
    std::int32_t index_ = -1;
};
