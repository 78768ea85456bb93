// The game seeds its draws from the system, as a player's game must; a test that repeats must not. Each test starts
// from one seed, and a test that needs other draws seeds them or gives a source of its own.

#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace {

class SeededDraws : public testing::Environment {
public:
    void SetUp() override { rng::seed(1); }
};

[[maybe_unused]] testing::Environment* const seededDraws = testing::AddGlobalTestEnvironment(new SeededDraws);

}
