// A tiny example family: shows how a picture is registered. Replace with the real coin art.
#include "Registry.h"

using namespace art;

static void sample() {
    addImage("SAMPLE_COIN", [] {
        Raster r(8, 8);
        r.fillCircle(4, 4, 3, db32::GOLDEN_FIZZ);
        r.set(3, 3, db32::WHITE);
        r.outline();
        return r;
    });
}
ART_FAMILY(sample);
