#pragma once
// What the opponent tests share: the brain and the one-player scene, a scripted random source,
// the lattice step, and Scene as a column type for data-driven tests.
#include <QMetaType>

#include "match/match.h"
#include "opponent/brain.h"
#include "support/fixed_random.h"
#include "support/scene.h"

Q_DECLARE_METATYPE(kestrova::test::Scene)

namespace kestrova::test {

// One lattice step in twips, spelled out rather than taken from the rules under test.
inline constexpr int kStep = 240;

}  // namespace kestrova::test
