/*
 * Finds the services by dynamic_cast, which turns a null scene into null.
 */
#include "scripts/PlayServices.h"

#include "engine/Scene.h"

PlayServices* PlayServices::of(engine::Scene* scene) {
    return dynamic_cast<PlayServices*>(scene);
}
