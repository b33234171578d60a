// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QTest>

namespace quindle::testing {

// How long a window test waits for a state it expects before it fails, saying what never came.
// A tilt, a modal window or a focus change takes a moment on an idle machine and many times
// that under the sanitizers with every processor busy; Qt's own five seconds were reached there
// by chance. Only a fault takes this long, and it stays below the minute a test function may run
// (QTEST_FUNCTION_TIMEOUT), so that a fault fails where it is rather than as a killed test.
inline constexpr int PatienceMs = 30000;

}  // namespace quindle::testing

#define QUINDLE_TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, quindle::testing::PatienceMs)
#define QUINDLE_TRY_COMPARE(expr, expected) \
    QTRY_COMPARE_WITH_TIMEOUT(expr, expected, quindle::testing::PatienceMs)
