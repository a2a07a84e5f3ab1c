// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options/Settings.h"
#include "support/ValuesText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <linux/capability.h>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using options::Settings;
using options::Values;

namespace {

// Root passes every permission check. While one of these lives, this thread
// runs without that power, as a player's game would; for anyone else it
// changes nothing.
class WithoutOverride {
public:
    WithoutOverride()
    {
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        syscall(SYS_capset, &header_, reduced);
    }
    ~WithoutOverride() { syscall(SYS_capset, &header_, saved_); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

// What a file on disk is: its bytes, its time and its inode (a new one after
// a rename over it), and what else lies in its folder.
struct OnDisk {
    QByteArray bytes;
    qint64 modified = -1;
    ino_t inode = 0;
    QStringList folder;

    static OnDisk of(const QString& path)
    {
        OnDisk d;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            d.bytes = file.readAll();
        d.modified = QFileInfo(path).lastModified().toMSecsSinceEpoch();
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            d.inode = st.st_ino;
        d.folder = QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
        return d;
    }
};

Values with(int zoom, bool fullScreen, bool pause)
{
    return {zoom, fullScreen, pause, {}};
}

} // namespace

// The settings file: read at start-up and checked value by value, written only
// when the player changes something.
class TestSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    QString path; // where the store keeps its file in this test's home

    void write(const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        // Long ago, so that any write now would show in the time.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)),
                                 QFileDevice::FileModificationTime));
    }

    // Each line must come exactly once, and no other warning at all.
    static void expectWarnings(const QStringList& patterns)
    {
        for (const QString& pattern : patterns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
    }

    static Values readBack(const QString& file)
    {
        Settings fresh;
        fresh.load(file);
        return fresh.values();
    }

    void makeReadOnly(const QString& dir)
    {
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
    }

private slots:
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path()));
        path = Settings::standardPath();
        QVERIFY2(path.startsWith(home->path()), qPrintable(path));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }
    void cleanup()
    {
        // Whatever a case made read-only, the temporary folder must go.
        QFile::setPermissions(QFileInfo(path).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        home.reset();
    }

    void theFileIsInTheUsersConfigFolder()
    {
        QCOMPARE(path, home->path() + "/tst_settings/settings.ini");
    }

    // Whatever the file holds, every value is either the file's, when valid,
    // or its default; each problem is one warning line naming the file and
    // the key; and reading never writes anything.
    void load_data()
    {
        QTest::addColumn<QByteArray>("contents"); // "-" for no file at all
        QTest::addColumn<Values>("expected");
        QTest::addColumn<QStringList>("warnings");
        const Values defaults;
        const QString notValid = QStringLiteral("settings.ini: %1 has a value that is not valid");

        QTest::newRow("no file") << QByteArray("-") << defaults << QStringList();
        QTest::newRow("empty file") << QByteArray() << defaults << QStringList();
        QTest::newRow("every value set")
            << QByteArray("[display]\nzoom=250\nfullScreen=true\n[play]\npauseOnFocusLoss=false\n")
            << with(250, true, false) << QStringList();
        Values polish = defaults;
        polish.language = QStringLiteral("pl");
        QTest::newRow("a language")
            << QByteArray("[display]\nlanguage=pl\n") << polish << QStringList();
        QTest::newRow("the system's language")
            << QByteArray("[display]\nlanguage=system\n") << defaults << QStringList();
        QTest::newRow("as written by hand on another system")
            << QByteArray("\xef\xbb\xbf; comment\r\n[play]\r\n pauseOnFocusLoss = false \r\n"
                          "# comment\r\n\r\n[ display ]\r\nzoom\t=\t300\r\n")
            << with(300, false, false) << QStringList();
        // An editor that saves with a byte order mark: the first section is read.
        QTest::newRow("a byte order mark before the first section")
            << QByteArray("\xef\xbb\xbf[display]\nzoom=250\nfullScreen=true\n[play]\n"
                          "pauseOnFocusLoss=false\n")
            << with(250, true, false) << QStringList();
        QTest::newRow("garbage") << QByteArray("\x7f"
                                               "ELF\x02\x01\x01\0\0\0\n\xff\xfe[[\n")
                                 << defaults
                                 << QStringList{
                                        "settings.ini: lines that are not settings are ignored"};
        QTest::newRow("garbage around a good value")
            << QByteArray("%%%\n[display]\nzoom=150\nnot a setting\n") << with(150, false, true)
            << QStringList{"settings.ini: lines that are not settings are ignored"};
        QTest::newRow("unknown key, the rest kept")
            << QByteArray("[display]\nzoom=200\ncolour=red\n[General]\nzoom=300\n")
            << with(200, false, true)
            << QStringList{"settings.ini: unknown key display/colour is ignored",
                           "settings.ini: unknown key zoom is ignored"};
        QTest::newRow("a Qt stream is only text")
            << QByteArray("[display]\nzoom=150\n[x]\ny=@Variant(\\0\\0\\0\\x27\\0)\n")
            << with(150, false, true) << QStringList{"settings.ini: unknown key x/y is ignored"};
        QTest::newRow("too large to be settings")
            << QByteArray("[display]\nzoom=200\n;") + QByteArray(70 * 1024, '-') << defaults
            << QStringList{"settings.ini: is too large for a settings file"};
        QTest::newRow("keys differ in case") << QByteArray("[Display]\nZoom=200\n") << defaults
                                             << QStringList{"unknown key Display/Zoom is ignored"};
        QTest::newRow("a flood of unknown keys, named up to five")
            << QByteArray("[x]\na=1\nb=2\nc=3\n\x1b[31m=4\ne=5\n\xc3\xbc=6\ng=7\n") << defaults
            << QStringList{"unknown key x/a is",
                           "unknown key x/b is",
                           "unknown key x/c is",
                           "unknown key x/e is",
                           "unknown key x/g is",
                           "1 more unknown keys are ignored",
                           "lines that are not settings are ignored"};

        // One bad value among good ones: it alone falls back.
        struct Bad {
            const char* name;
            const char* line;
            const char* key;
        };
        const Bad bad[] = {
            {"zoom between steps", "[display]\nzoom=120", "display/zoom"},
            {"zoom below the steps", "[display]\nzoom=50", "display/zoom"},
            {"zoom above the steps", "[display]\nzoom=400", "display/zoom"},
            {"zoom negative", "[display]\nzoom=-100", "display/zoom"},
            {"zoom with a leading zero", "[display]\nzoom=0150", "display/zoom"},
            {"zoom with a unit", "[display]\nzoom=150%", "display/zoom"},
            {"zoom in exponent form", "[display]\nzoom=1e2", "display/zoom"},
            {"zoom far out of range", "[display]\nzoom=99999999999999999999", "display/zoom"},
            {"zoom empty", "[display]\nzoom=", "display/zoom"},
            {"zoom a list", "[display]\nzoom=150, 200", "display/zoom"},
            {"zoom a Qt type", "[display]\nzoom=@Rect(1 2 3 4)", "display/zoom"},
            {"zoom a stream", "[display]\nzoom=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x96)",
             "display/zoom"},
            {"zoom in quotes", "[display]\nzoom=\"300\"", "display/zoom"},
            {"full screen as a number", "[display]\nfullScreen=1", "display/fullScreen"},
            {"full screen in capitals", "[display]\nfullScreen=TRUE", "display/fullScreen"},
            {"full screen as a word", "[display]\nfullScreen=yes", "display/fullScreen"},
            {"pause empty", "[play]\npauseOnFocusLoss=", "play/pauseOnFocusLoss"},
            {"language not spoken", "[display]\nlanguage=ja", "display/language"},
            {"language in capitals", "[display]\nlanguage=DE", "display/language"},
            {"language as a locale", "[display]\nlanguage=de_DE.UTF-8", "display/language"},
            {"language a path", "[display]\nlanguage=../../../tmp/x", "display/language"},
            {"language empty", "[display]\nlanguage=", "display/language"},
            {"pause with a control character", "[play]\npauseOnFocusLoss=false\\x1b",
             "play/pauseOnFocusLoss"},
        };
        for (const Bad& b : bad) {
            const QByteArray others = QByteArray("[display]\nzoom=200\nfullScreen=true\n"
                                                 "[play]\npauseOnFocusLoss=false\n");
            Values expected = with(200, true, false);
            const QString key = QLatin1String(b.key);
            if (key == "display/zoom")
                expected.zoom = 100;
            else if (key == "display/fullScreen")
                expected.fullScreen = false;
            else if (key == "play/pauseOnFocusLoss")
                expected.pauseOnFocusLoss = true;
            // The bad line comes last: in an INI file the last of a key wins.
            QTest::newRow(b.name) << others + b.line + "\n"
                                  << expected << QStringList{notValid.arg(key)};
        }
    }
    void load()
    {
        QFETCH(QByteArray, contents);
        QFETCH(Values, expected);
        QFETCH(QStringList, warnings);
        if (contents != "-")
            write(contents);
        const OnDisk before = OnDisk::of(path);

        expectWarnings(warnings);
        Settings settings;
        settings.load();
        QCOMPARE(settings.values(), expected);

        const OnDisk after = OnDisk::of(path);
        QCOMPARE(after.bytes, before.bytes);
        QCOMPARE(after.modified, before.modified);
        QCOMPARE(after.folder, before.folder);
        QCOMPARE(QFileInfo::exists(QFileInfo(path).path()), contents != "-");
    }

    // A file the player cannot read: the defaults, one line, no crash.
    void unreadableFile()
    {
        write("[display]\nzoom=200\n");
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        WithoutOverride unprivileged;
        expectWarnings({"settings.ini: cannot be read; the default settings hold"});
        Settings settings;
        settings.load();
        QCOMPARE(settings.values(), Values());
    }

    // A folder that cannot be written: reading works as anywhere, and a change
    // holds for the run, reports its failure on one line, and leaves the file
    // as it was.
    void readOnlyFolder_data()
    {
        QTest::addColumn<QByteArray>("contents"); // "-" for no file at all
        QTest::addColumn<QStringList>("loadWarnings");
        QTest::newRow("no file") << QByteArray("-") << QStringList();
        QTest::newRow("a file") << QByteArray("[display]\nzoom=200\n") << QStringList();
    }
    void readOnlyFolder()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, loadWarnings);
        QDir().mkpath(QFileInfo(path).path());
        if (contents != "-")
            write(contents);
        makeReadOnly(QFileInfo(path).path());
        const OnDisk before = OnDisk::of(path);
        WithoutOverride unprivileged;

        expectWarnings(loadWarnings);
        Settings settings;
        settings.load();
        const int zoom = contents == "-" ? 100 : 200;
        QCOMPARE(settings.values(), with(zoom, false, true));

        expectWarnings({"settings.ini: could not be saved; the change holds until the game ends"});
        QVERIFY(!settings.change(with(zoom, true, true)));
        QCOMPARE(settings.values(), with(zoom, true, true));
        const OnDisk after = OnDisk::of(path);
        QCOMPARE(after.bytes, before.bytes);
        QCOMPARE(after.folder, before.folder);
    }

    // No folder, and none can be made: the defaults, no line; a change says once
    // that it could not be saved.
    void folderCannotBeMade()
    {
        const QString blocked = home->path() + "/blocked";
        QVERIFY(QDir().mkpath(blocked));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocked));
        path = Settings::standardPath();
        makeReadOnly(blocked);
        WithoutOverride unprivileged;

        Settings settings;
        settings.load();
        QCOMPARE(settings.values(), Values());
        expectWarnings({"settings.ini: could not be saved"});
        QVERIFY(!settings.change(with(150, false, true)));
        QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
        QVERIFY(
            QFile::setPermissions(blocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A change is saved at once, the changed value only, by a whole new file
    // that replaces the old one; nothing else is left in the folder.
    void changeIsSaved()
    {
        Settings settings;
        settings.load();
        QVERIFY(settings.change(with(250, false, true)));
        QCOMPARE(readBack(path), with(250, false, true));
        QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys(), QStringList{"display/zoom"});
        const OnDisk first = OnDisk::of(path);
        QCOMPARE(first.folder, QStringList{"settings.ini"});

        QVERIFY(settings.change(with(250, true, false)));
        QCOMPARE(readBack(path), with(250, true, false));
        const OnDisk second = OnDisk::of(path);
        QVERIFY2(second.inode != first.inode, "the file was written over in place");
        QCOMPARE(second.folder, QStringList{"settings.ini"});
    }

    // Values the player did not change stay in the file as they were, bad ones
    // and unknown keys included, even when the file was edited while the game
    // ran and is not all settings.
    void changeKeepsTheRest()
    {
        write("[display]\nzoom=abc\n[future]\nthing=7\n");
        expectWarnings(
            {"display/zoom has a value that is not valid", "unknown key future/thing is ignored"});
        Settings settings;
        settings.load();
        write("[display]\nzoom=abc\nnonsense\n[future]\nthing=7\n");
        QVERIFY(settings.change(with(100, true, true)));
        const QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value("display/zoom").toString(), QString("abc"));
        QCOMPARE(file.value("display/fullScreen").toString(), QString("true"));
        QCOMPARE(file.value("future/thing").toString(), QString("7"));
        QVERIFY(!file.contains("play/pauseOnFocusLoss"));
    }

    // The same values again write nothing: no file, no time, no lock.
    void sameValuesWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("contents"); // "-" for no file at all
        QTest::newRow("no file") << QByteArray("-");
        QTest::newRow("a file") << QByteArray("[display]\nzoom=150\n");
    }
    void sameValuesWriteNothing()
    {
        QFETCH(QByteArray, contents);
        if (contents != "-")
            write(contents);
        const OnDisk before = OnDisk::of(path);
        {
            Settings settings;
            settings.load();
            QVERIFY(settings.change(settings.values()));
        }
        const OnDisk after = OnDisk::of(path);
        QCOMPARE(after.bytes, before.bytes);
        QCOMPARE(after.modified, before.modified);
        QCOMPARE(after.folder, before.folder);
        QCOMPARE(QFileInfo::exists(QFileInfo(path).path()), contents != "-");
    }

    // Reset removes the file and brings the defaults back.
    void resetRemovesTheFile()
    {
        Settings settings;
        settings.load();
        QVERIFY(settings.change(with(300, true, false)));
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(settings.reset());
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(settings.values(), Values());
        QVERIFY(settings.reset()); // nothing left to remove
        // And the next change starts a new file with that change alone.
        QVERIFY(settings.change(with(100, true, true)));
        QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys(),
                 QStringList{"display/fullScreen"});
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
