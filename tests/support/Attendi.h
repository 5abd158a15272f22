#pragma once
// Waiting for what the program does once it is idle (a window built ahead,
// a background drawn after the first paint): events handled meanwhile.

#include <QTest>
#include <functional>

namespace bw::test {

// Waits, handling events, until `pronto` holds or `ms` have passed; whether
// it holds.
inline bool Attendi(const std::function<bool()>& pronto, int ms = 3000)
{
    for (int i = 0; i < ms / 10 && !pronto(); ++i)
        QTest::qWait(10);
    return pronto();
}

}  // namespace bw::test
