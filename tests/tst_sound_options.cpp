// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/Audio.h"
#include "audio/SoundPlayer.h"
#include "options/Apply.h"
#include "options/Options.h"
#include "screens/Forms.h"
#include "screens/StartingScreen.h"
#include "support/GameFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

QStringList warnings;

void keepWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    warnings << message;
}

// A sound system, with an output or without one, whose voices keep the loudness each was last
// given: what it would play at from then on. Every machine has it, sound device or not.
class VolumeVoice;
std::vector<VolumeVoice*> voices;

class VolumeVoice : public audio::Voice {
public:
    VolumeVoice() { voices.push_back(this); }
    ~VolumeVoice() override { std::erase(voices, this); }
    void play() override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
    void setVolume(float loudness) override { volume = loudness; }
    float volume = -1;
};

class VolumeBackend : public audio::Backend {
public:
    explicit VolumeBackend(bool output = true)
        : output_(output)
    {
    }
    bool hasOutput() const override { return output_; }
    std::unique_ptr<audio::Voice> voice(audio::Sound) override
    {
        return output_ ? std::make_unique<VolumeVoice>() : nullptr;
    }

private:
    bool output_;
};

// The loudness of every voice, when they all have the same; -1 when not, or
// when there are none.
float voicesVolume()
{
    if (voices.empty())
        return -1;
    const float first = voices.front()->volume;
    return std::all_of(voices.begin(), voices.end(),
                       [first](const VolumeVoice* v) { return v->volume == first; })
               ? first
               : -1;
}

} // namespace

// The sound settings: in the file, checked value by value, and in the Options
// window, saved as they change.
class TestSoundOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<GameFixture> fx;
    QtMessageHandler previous = nullptr;

    QString path() const { return home->filePath(QStringLiteral("settings.ini")); }

    void write(const QByteArray& contents)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    options::Values saved() const
    {
        options::Settings fresh;
        fresh.load(path());
        return fresh.values();
    }

private slots:
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path()));
        fx = std::make_unique<GameFixture>();
        warnings.clear();
        previous = qInstallMessageHandler(keepWarnings);
        audio::setBackendMaker([] { return std::make_unique<VolumeBackend>(); });
    }
    void cleanup()
    {
        qInstallMessageHandler(previous);
        audio::shutDown();
        audio::setBackendMaker({});
        fx.reset();
        home.reset();
    }

    // A value the file may hold, and what is read from it; a bad one leaves
    // the default with one line naming the key.
    void fromFile_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("effects");
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("warning");
        const QString badVolume = "sound/volume has a value that is not valid; its default holds";
        QTest::newRow("volume 35") << QByteArray("[sound]\nvolume=35") << true << 35 << "";
        QTest::newRow("volume 0") << QByteArray("[sound]\nvolume=0") << true << 0 << "";
        QTest::newRow("volume 100") << QByteArray("[sound]\nvolume=100") << true << 100 << "";
        QTest::newRow("volume 101") << QByteArray("[sound]\nvolume=101") << true << 70 << badVolume;
        QTest::newRow("volume -1") << QByteArray("[sound]\nvolume=-1") << true << 70 << badVolume;
        QTest::newRow("volume 70%") << QByteArray("[sound]\nvolume=70%") << true << 70 << badVolume;
        QTest::newRow("volume empty") << QByteArray("[sound]\nvolume=") << true << 70 << badVolume;
        QTest::newRow("volume with a leading zero")
            << QByteArray("[sound]\nvolume=070") << true << 70 << badVolume;
        QTest::newRow("effects off") << QByteArray("[sound]\neffects=false") << false << 70 << "";
        QTest::newRow("effects yes")
            << QByteArray("[sound]\neffects=yes") << true << 70
            << "sound/effects has a value that is not valid; its default holds";
    }
    void fromFile()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, effects);
        QFETCH(int, volume);
        QFETCH(QString, warning);
        write(line + '\n');
        options::Settings store;
        store.load(path());
        QCOMPARE(store.values().soundEffects, effects);
        QCOMPARE(store.values().soundVolume, volume);
        QCOMPARE(warnings,
                 warning.isEmpty() ? QStringList() : QStringList{path() + ": " + warning});
    }

    // The check box and the slider, by mouse or key, take effect and are
    // saved at once: a new volume reaches the sounds at once; the slider
    // shows its value.
    void controls()
    {
        options::settings().load(path());
        options::apply(options::settings().values());
        Forms::startingScreen().Show();
        QTRY_VERIFY(audio::player());
        QCOMPARE(voicesVolume(), 0.7f);
        Options& o = options::window();
        Forms::startingScreen().Hide();
        o.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QCOMPARE(o.VolumeValue->text(), QStringLiteral("70 %"));
        QVERIFY(o.SoundCheck->isChecked());

        // Reached by Tab, after the check box.
        o.SoundCheck->setFocus(Qt::TabFocusReason);
        QTest::keyClick(&o, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), o.Volume);
        QTest::keyClick(o.Volume, Qt::Key_Right);
        QCOMPARE(o.VolumeValue->text(), QStringLiteral("75 %"));
        QCOMPARE(options::settings().values().soundVolume, 75);
        QCOMPARE(saved().soundVolume, 75);
        QCOMPARE(audio::player()->volume(), 75);
        QCOMPARE(voicesVolume(), 0.75f);

        QTest::keyClick(&o, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), o.SoundCheck);
        QTest::keyClick(o.SoundCheck, Qt::Key_Space);
        QTRY_VERIFY(!o.SoundCheck->isChecked());
        QCOMPARE(saved().soundEffects, false);
        QVERIFY(!audio::player());
        QVERIFY(!o.Volume->isEnabled());

        QTest::mouseClick(o.SoundCheck, Qt::LeftButton, {}, QPoint(8, o.SoundCheck->height() / 2));
        QVERIFY(o.SoundCheck->isChecked());
        QCOMPARE(saved().soundEffects, true);
        QCOMPARE(saved().soundVolume, 75);

        // The sounds made again play at the volume set; its every move is heard.
        QTRY_VERIFY(audio::player());
        QCOMPARE(voicesVolume(), 0.75f);
        QTest::keyClick(o.Volume, Qt::Key_End);
        QCOMPARE(voicesVolume(), 1.0f);
        QTest::keyClick(o.Volume, Qt::Key_PageDown);
        QCOMPARE(voicesVolume(), 0.9f);
        QCOMPARE(saved().soundVolume, 90);
    }

    // Beside the check box, Options says when the game found no sound output: at once when
    // the window opens, and once it has looked after the box is ticked.
    void saysNoOutput_data()
    {
        QTest::addColumn<bool>("output");
        QTest::addColumn<bool>("effects");
        QTest::newRow("an output") << true << true;
        QTest::newRow("no output") << false << true;
        QTest::newRow("no output, sound ticked in the window") << false << false;
        QTest::newRow("an output, sound ticked in the window") << true << false;
    }
    void saysNoOutput()
    {
        QFETCH(bool, output);
        QFETCH(bool, effects);
        audio::setBackendMaker([output] { return std::make_unique<VolumeBackend>(output); });
        write(effects ? "" : "[sound]\neffects=false\n");
        options::settings().load(path());
        options::apply(options::settings().values());
        Forms::startingScreen().Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Forms::startingScreen()));
        if (effects) // looked for as the first window shows
            QTRY_COMPARE(audio::player() != nullptr || !warnings.isEmpty(), true);
        Options& o = options::window();
        Forms::startingScreen().Hide();
        o.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        if (!effects) {
            QVERIFY(o.NoSoundNote->isHidden()); // nothing looked for yet
            QTest::mouseClick(o.SoundCheck, Qt::LeftButton, {},
                              QPoint(8, o.SoundCheck->height() / 2));
        }
        QTRY_COMPARE(audio::player() != nullptr, output);
        QTRY_COMPARE(o.NoSoundNote->isVisible(), !output);
        QCOMPARE(o.NoSoundNote->text(), QStringLiteral("No sound output was found."));
        QVERIFY(o.SoundCheck->isChecked());
        audio::setBackendMaker({});
    }
};

QTEST_MAIN(TestSoundOptions)
#include "tst_sound_options.moc"
