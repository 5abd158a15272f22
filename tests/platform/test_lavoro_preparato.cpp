// What is made ready for a work off the window's thread before its first
// start: the busy pointer's shape (PrepareBusyPointer) and the memory rule
// (KeepWorkingMemory, set by the test runner's first line as by the
// program's). Neither shows anything, leaves anything behind or changes
// what a work does.
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/BackgroundWork.h"

namespace bw {
namespace {

// One work as a window runs it: the pointer seen at each progress value
// and once it is over, the values, the result.
struct Corsa {
    std::vector<int> puntatori;  // the override cursor's shape, -1 for none
    int puntatoreDopo = 0;
    std::vector<int> valori;
    long long somma = 0;
    bool finita = false;
};

int Puntatore()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? int(c->shape()) : -1;
}

Corsa UnLavoro()
{
    Corsa c;
    BackgroundWork lavoro;
    auto somma = std::make_shared<long long>(0);
    EXPECT_TRUE(lavoro.start(
        [somma](std::stop_token, const BackgroundWork::Progress& avanza) {
            std::vector<long long> numeri(200000);
            std::iota(numeri.begin(), numeri.end(), 1);
            avanza(50);
            *somma = std::accumulate(numeri.begin(), numeri.end(), 0LL);
        },
        [&c](int v) {
            c.valori.push_back(v);
            c.puntatori.push_back(Puntatore());
        },
        [&c, somma](std::exception_ptr errore) {
            EXPECT_FALSE(errore);
            c.somma = *somma;
            c.finita = true;
        }));
    c.puntatori.push_back(Puntatore());  // as the handler that started it returns
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!c.finita && std::chrono::steady_clock::now() < fine) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    c.puntatoreDopo = Puntatore();
    return c;
}

TEST(LavoroPreparato, AWorkDoesTheSameWithTheBusyPointerMadeReady)
{
    QWidget finestra;  // a window of the program, on the screen
    finestra.show();
    const Corsa prima = UnLavoro();
    ASSERT_TRUE(prima.finita);
    EXPECT_EQ(prima.somma, 200000LL * 200001 / 2);
    EXPECT_EQ(prima.valori, std::vector<int>{50});
    for (int p : prima.puntatori)
        EXPECT_EQ(p, int(Qt::BusyCursor));
    EXPECT_EQ(prima.puntatoreDopo, -1);

    PrepareBusyPointer();
    const Corsa dopo = UnLavoro();
    EXPECT_EQ(dopo.somma, prima.somma);
    EXPECT_EQ(dopo.valori, prima.valori);
    EXPECT_EQ(dopo.puntatori, prima.puntatori);
    EXPECT_EQ(dopo.puntatoreDopo, prima.puntatoreDopo);
}

TEST(LavoroPreparato, MakingTheBusyPointerReadyShowsNothingAndLeavesNothing)
{
    QWidget finestra;
    finestra.show();
    const QList<QWindow*> finestre = QGuiApplication::allWindows();
    const QList<QWidget*> widget = QApplication::topLevelWidgets();
    const auto figli = qApp->children().size();
    PrepareBusyPointer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QGuiApplication::allWindows(), finestre);
    EXPECT_EQ(QApplication::topLevelWidgets(), widget);
    EXPECT_EQ(qApp->children().size(), figli);
    // The pointer over the program's windows is what it was.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(finestra.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(finestra.cursor().shape(), Qt::ArrowCursor);
}

#if defined(__GLIBC__)
// The heaps the C library keeps, as it reports them.
int Heap()
{
    char* testo = nullptr;
    std::size_t n = 0;
    FILE* f = open_memstream(&testo, &n);
    if (!f)
        return -1;
    malloc_info(0, f);
    std::fclose(f);
    int heap = 0;
    for (const char* p = testo; (p = std::strstr(p, "<heap nr=")) != nullptr; ++p)
        ++heap;
    std::free(testo);
    return heap;
}

// A work's thread allocates from the heap the working memory's store was
// taken into, not from an empty one of its own: several threads at once,
// each with blocks of a sweep's size, and still one heap.
TEST(LavoroPreparato, EveryThreadAllocatesFromTheProgramsOneHeap)
{
    std::atomic<int> pronti{0};
    std::atomic<bool> via{false};
    std::vector<std::thread> fili;
    for (int i = 0; i < 4; ++i)
        fili.emplace_back([&] {
            std::vector<double> record(200000, 1.0);
            std::string testo(1 << 20, 'x');
            ++pronti;
            while (!via)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    while (pronti < 4)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(Heap(), 1);
    via = true;
    for (auto& f : fili)
        f.join();
}
#endif

}  // namespace
}  // namespace bw
