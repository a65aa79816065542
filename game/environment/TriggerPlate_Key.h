#pragma once
// A latching pressure plate: once pressed it stays down for good, remembered per level and number.
#include <cstdint>

#include "environment/TriggerPlate.h"

class TriggerPlate_Key : public TriggerPlate {
  public:
    TriggerPlate_Key(int x = 0, int y = 0, std::int32_t triggerNumber = 0);

    std::int32_t triggerNumber = 0;

    void added() override;
    void update() override;
};
