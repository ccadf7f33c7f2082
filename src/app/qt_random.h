#pragma once
// Uniform numbers for the practice traffic, seeded from the clock at start-up.
#include <random>

#include "core/ports.h"

namespace skua::app {

class QtRandom : public RandomSource {
public:
    QtRandom();
    double Next() override;

private:
    std::mt19937 m_engine;
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

}  // namespace skua::app
