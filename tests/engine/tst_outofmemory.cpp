#include <QtTest>

#include "enginerig.h"

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer a failed allocation returns null (and Qt throws), as without it; an address
// space limit cannot be set there, so a size limit stands in for it.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=64";
}
#endif

using namespace qv;
using namespace qv::test;

// A text that outgrows memory ends the run with the classic report; the process lives on.
class TestOutOfMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#if !defined(__SANITIZE_ADDRESS__)
        rlimit now{};
        QVERIFY(getrlimit(RLIMIT_AS, &now) == 0);
        rlimit limit = now;
        limit.rlim_cur = rlim_t(2048) * 1024 * 1024;
        if (now.rlim_max != RLIM_INFINITY && now.rlim_max < limit.rlim_cur)
            limit.rlim_cur = now.rlim_max;
        QVERIFY(setrlimit(RLIMIT_AS, &limit) == 0);
#endif
    }

    void joinDoublingATextEndsTheRun()
    {
        EngineRig r;
        r.build({"id1 START", "id2 JOIN|s|s|s", "id3 INTERSECTION", "id1>id2", "id2>id3", "id3>id2"});
        r.runToEnd();
        QVERIFY(r.in->isStopped());
        QCOMPARE(r.sink.lines.size(), 1);
        QVERIFY2(r.sink.lines.first().contains("Description: Out of memory\r\nError number: 7"),
                 qPrintable(r.sink.lines.first()));
        // The program goes on: the next run works.
        r.sink.lines.clear();
        r.build({"id1 START", "id2 JOIN|a|b|t", "id3 STOP", "id1>id2", "id2>id3"});
        r.runToEnd();
        QCOMPARE(r.in->vars().ifVarGetValue(QStringLiteral("t")), QStringLiteral("ab"));
        QVERIFY(r.sink.lines.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestOutOfMemory)
#include "tst_outofmemory.moc"
