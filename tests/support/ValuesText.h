#pragma once

#include "options/Settings.h"

#include <QTest>

Q_DECLARE_METATYPE(options::Values)

namespace options {
// How QCOMPARE shows settings that differ.
inline char* toString(const Values& v)
{
    return QTest::toString(QStringLiteral("zoom %1, full screen %2, pause on focus loss %3")
                               .arg(v.zoom)
                               .arg(v.fullScreen)
                               .arg(v.pauseOnFocusLoss));
}
} // namespace options
