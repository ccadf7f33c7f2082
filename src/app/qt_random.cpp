/*
 * Draws uniform doubles in [0, 1) from a Mersenne Twister seeded with clock milliseconds.
 */
#include "qt_random.h"

#include <QDateTime>

namespace skua::app {

QtRandom::QtRandom() : m_engine(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch())) {}

double QtRandom::Next() { return m_uniform(m_engine); }

}  // namespace skua::app
