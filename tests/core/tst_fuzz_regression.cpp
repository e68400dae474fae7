// Every input that the fuzz targets ever found fault with, replayed through
// the targets' own checks, on a thread with a 1 MiB stack: the main thread's
// on Windows, where a site file on a USB stick is opened.

#include "InputChecks.h"
#include "TelnetChecks.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QThread>

#include <map>

namespace {

std::string Checked(const QString& kind, const QByteArray& bytes)
{
    // Only a view, without a copy: bytes must stay alive until the check has ended, which the wait
    // below ensures.
    const std::span<const std::uint8_t> input(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    std::string fault;
    using Check = std::string (*)(std::span<const std::uint8_t>);
    // The keys are also the folder names under ":/regression/". A new kind needs an entry here and
    // in the list of everyFindingPasses_data, since at() throws for an unknown key.
    const std::map<QString, Check> checks{
        {QStringLiteral("site_file"), kest::fuzz::CheckSiteFileInput},
        {QStringLiteral("frames"), kest::fuzz::CheckFrameInput},
        {QStringLiteral("edited_save"), kest::fuzz::CheckEditedSaveInput},
        {QStringLiteral("inventory"), kest::fuzz::CheckInventoryInput},
        {QStringLiteral("site_diff"), kest::fuzz::CheckSiteDiffInput},
        {QStringLiteral("telnet"), kest::fuzz::CheckTelnetInput},
    };
    const Check check = checks.at(kind);
    QThread* thread = QThread::create([&] { fault = check(input); });
    // Takes effect only when set before start().
    thread->setStackSize(1024 * 1024);
    thread->start();
    // The thread writes to fault through a reference, so the result may be read, and the thread
    // deleted, only after it has finished.
    thread->wait();
    delete thread;
    return fault;
}

} // namespace

class FuzzRegressionTest : public QObject {
    Q_OBJECT

private slots:
    void everyFindingPasses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        // A missing folder simply yields no files, so without this count the test could pass with
        // nothing replayed.
        int files = 0;
        for (const char* kind :
             {"site_file", "frames", "edited_save", "inventory", "site_diff", "telnet"}) {
            QDirIterator it(QStringLiteral(":/regression/") + kind);
            while (it.hasNext()) {
                const QString path = it.next();
                // The kind goes into the row name, which keeps files of the same name in two
                // folders apart.
                QTest::newRow(qPrintable(kind + QStringLiteral("/") + it.fileName()))
                    << QString::fromLatin1(kind) << path;
                ++files;
            }
        }
        QVERIFY2(files >= 20, "the regression corpus is not in the test's resources");
    }
    void everyFindingPasses()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string fault = Checked(kind, file.readAll());
        // An empty string means that the check found no fault.
        QVERIFY2(fault.empty(), fault.c_str());
    }
};

QTEST_GUILESS_MAIN(FuzzRegressionTest)
#include "tst_fuzz_regression.moc"
