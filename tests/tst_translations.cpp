// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "i18n/Language.h"
#include "net/NetworkWindow.h"
#include "options/KeyTest.h"
#include "options/Options.h"
#include "platform/CaptionFit.h"
#include "platform/Label.h"
#include "platform/Zoom.h"
#include "screens/About.h"
#include "screens/Forms.h"
#include "screens/HowToPlay.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

// Every language: each text translated, each caption fitting its control.
class TestTranslations : public QObject {
    Q_OBJECT

    struct Window {
        // Keys english_ and englishSizes_, and names the window in each fault.
        const char* name;
        // Returns the one instance of the window, so each language's pass sees the same object the
        // English pass read.
        platform::Form& (*open)();
    };
    // initTestCase and windowsSpeakAndFit both walk this list, the first recording English and the
    // second comparing with it.
    static inline const Window windows[] = {
        {"StartingScreen", []() -> platform::Form& { return Forms::startingScreen(); }},
        {"MainScreen", []() -> platform::Form& { return Forms::mainScreen(); }},
        {"Form1", []() -> platform::Form& { return Forms::form1(); }},
        {"PingBopple", []() -> platform::Form& { return Forms::pingBopple(); }},
        {"WinForm", []() -> platform::Form& { return Forms::winForm(); }},
        {"HowToPlay", []() -> platform::Form& { return Forms::howToPlay(); }},
        {"About", []() -> platform::Form& { return Forms::about(); }},
        {"Options", []() -> platform::Form& { return options::window(); }},
        {"KeyTest", []() -> platform::Form& { return options::keyTest(); }},
        {"NetworkWindow", []() -> platform::Form& { return net::networkWindow(); }},
    };

    // Texts every language writes as English does: names, key letters, numbers.
    static bool sameEverywhere(const QString& text)
    {
        static const QStringList names{"Vurod Bopple", "Orvandel", "OK", "a", "s"};
        // A text with no Latin letter, such as a number or a sign, needs no translation. The key
        // pattern next matches "M", "F12" and "Ctrl+Plus", but not "Ctrl+Shift+M" or "Page Up".
        if (names.contains(text) || !text.contains(QRegularExpression("[A-Za-z]")))
            return true;
        // A key's name: a letter, a function key, a chord with Ctrl.
        if (QRegularExpression("^(Ctrl\\+)?([A-Z0-9]|F[0-9]+|Plus|Minus)$").match(text).hasMatch())
            return true;
        // Each language's listed name matches here, so a list of languages reads the same in any
        // of them.
        for (const i18n::Language& language : i18n::languages())
            if (text == language.name)
                return true;
        return false;
    }

    // Texts a language may keep as English writes them, being the same word there.
    static QStringList sameIn(const QString& code)
    {
        // Keyed by language code; value() gives an empty list for a code not listed, so such a
        // language has no exceptions.
        static const QHash<QString, QStringList> words{
            {"de", {"Version 1.0", "Party Bopple", "&Port:", "P&ort:", "Status"}},
            {"fr", {"Options", "&Options", "Version 1.0", "Volume"}},
            {"es", {}},
            {"pt_BR", {"Volume", "Status"}},
            {"pl", {"&Port:", "P&ort:"}},
        };
        return words.value(code);
    }

    // What a window shows as text, in an order that is the same in every
    // language: its title, its labels, then its widgets' captions and names.
    static QStringList captionsOf(platform::Form& window)
    {
        // Each text's place in the list must be the same in every language, since
        // windowsSpeakAndFit compares them index by index with English.
        QStringList texts{window.windowTitle()};
        for (const platform::LightControl* control : window.zOrder()) {
            if (auto* label = dynamic_cast<const platform::Label*>(control))
                texts << label->caption();
            // The accessible name is added for every light control, label or not.
            texts << control->accessibleName();
        }
        texts << window.accessibleName();
        // Each Qt widget adds its text by kind, every item for a combo box, then its accessible
        // name whatever its kind.
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            else if (auto* frame = qobject_cast<QGroupBox*>(widget))
                texts << frame->title();
            else if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            else if (auto* list = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    texts << list->itemText(i);
            texts << widget->accessibleName();
        }
        // Empty texts drop out; one empty in a single language shifts the rest, which shows as a
        // count that differs from English.
        texts.removeAll(QString());
        return texts;
    }

    // The texts a window shows only at times, each put in place in turn.
    static std::vector<std::function<void()>> moments(const QString& window)
    {
        // Each function puts one state on the window; the callers check the window after each in
        // turn.
        if (window == "WinForm") {
            std::vector<std::function<void()>> shown;
            // The tie caption's leading spaces are part of the text tr looks up.
            for (const char* text : {"Player 1 Wins!", "Player 2 Wins!", "   Tie Game!"})
                shown.push_back([text] { Forms::winForm().Label1.setCaption(WinForm::tr(text)); });
            shown.push_back([] { Forms::winForm().showScore(108, 99); });
            // Network play: whose Esc ended the game.
            shown.push_back([] {
                Forms::winForm().setNote(
                    QCoreApplication::translate("Session", "Player %1 ended the game with Esc.")
                        .arg(2));
            });
            shown.push_back([] {
                Forms::winForm().setNote(QCoreApplication::translate(
                    "Session", "Both players ended the game with Esc."));
            });
            shown.push_back([] { Forms::winForm().setNote({}); }); // the local game's again
            return shown;
        }
        if (window == "MainScreen") {
            // The host's mode select in network play, with the longest address.
            return {
                [] {
                    Forms::mainScreen().setNote(
                        QCoreApplication::translate(
                            "Session",
                            "Player 2 joined from %1, round trip %2 ms. Choose the game.")
                            .arg(QStringLiteral("192.168.100.200:41414"), QStringLiteral("9999")));
                },
                [] { Forms::mainScreen().setNote({}); }};
        }
        if (window == "PingBopple") {
            std::vector<std::function<void()>> shown;
            for (const char* text : {"Sound off", "Sound on", "No sound output"})
                shown.push_back([text] {
                    // Each note is looked up in the MuteKey context.
                    Forms::pingBopple().Note.show(QCoreApplication::translate("MuteKey", text));
                });
            return shown;
        }
        // The hint shows only at times, so it is made visible to be checked.
        if (window == "KeyTest")
            return {[] { options::keyTest().Hint.setVisible(true); }};
        if (window == "NetworkWindow") {
            // Every text the status line shows, filled in with the longest
            // address and port (a host name may be longer still and wrap off).
            struct Status {
                const char* context;
                const char* text;
                const char* first;
                const char* second;
            };
            const char* address = "192.168.100.200:41414";
            // Each entry gives a context, a source text and up to two values for %1 and %2; an
            // empty value means there is no placeholder to fill.
            const Status said[] = {
                {"NetworkWindow", "Enter a port from 1 to 65535.", "", ""},
                {"NetworkWindow", "Enter the host's name or address.", "", ""},
                {"EnetTransport", "Port %1 is in use or reserved: try another port.", "41414", ""},
                {"EnetTransport", "%1 could not be looked up in time.", address, ""},
                {"EnetTransport", "No game answered at %1.", address, ""},
                {"EnetTransport", "Network play needs an IPv4 address, not %1.",
                 "2001:db8:85a3:8d3:1319:8a2e:370:7348", ""},
                {"EnetTransport", "%1 has no IPv4 address; network play needs one.", address, ""},
                {"EnetTransport", "%1 could not be found. Check the name or address.", address, ""},
                {"EnetTransport", "The network cannot be used on this computer.", "", ""},
                {"Session", "Waiting for the other player on port %1...", "41414", ""},
                {"Session", "Connecting to %1...", address, ""},
                {"Session",
                 "The other player's game speaks network version %1; this one speaks version %2. "
                 "Both players need the same version.",
                 "65535", "65535"},
                {"Session", "The host already has another player.", "", ""},
                {"Session", "Connected to %1, round trip %2 ms.", address, "9999"},
                {"Session",
                 "Connected to %1, round trip %2 ms. You play the bottom paddle; the host is "
                 "choosing "
                 "the game.",
                 address, "9999"},
            };
            std::vector<std::function<void()>> shown;
            for (const Status& status : said)
                shown.push_back([status] {
                    // Looked up by context; %1 is filled first, then %2, and arg runs only for a
                    // value that is not empty.
                    QString text = QCoreApplication::translate(status.context, status.text);
                    for (const char* value : {status.first, status.second})
                        if (*value)
                            text = text.arg(QLatin1StringView(value));
                    net::networkWindow().setStatus(text);
                });
            return shown;
        }
        if (window == "Options") {
            std::vector<std::function<void()>> shown;
            const auto say = [](const QString& text) { options::window().Message->setText(text); };
            // Fills %1 with the translated key name "Right Shift", then %2, where the text has it,
            // with player 2.
            const auto refusal = [](const char* text) {
                const QString said =
                    QCoreApplication::translate("KeyBindings", text)
                        .arg(QCoreApplication::translate("KeyNames", "Right Shift"));
                // A text with no %2 is left as it is, so arg never runs on a string with nothing
                // left to fill.
                return said.contains(u"%2") ? said.arg(2) : said;
            };
            for (const char* text :
                 {"Press the key for player %1's left; Esc cancels.",
                  "Press the key for player %1's right; Esc cancels.",
                  "That key cannot be used: the keyboard does not say which key it is."})
                shown.push_back([=] {
                    const QString said = Options::tr(text);
                    // Prompts with %1 get player 2; the third text has none and goes in as it is.
                    say(said.contains(u"%1") ? said.arg(2) : said);
                });
            // Each refusal is shown with a full stop added after it.
            for (const char* text :
                 {"%1 is already player %2's left key", "%1 is already player %2's right key",
                  "%1 is the game's full screen key", "%1 is the game's Options key",
                  "%1 is a lock key: it changes what other keys type", "%1 belongs to the desktop",
                  "%1 is not a key of this keyboard"})
                shown.push_back([=] { say(refusal(text) + u'.'); });
            // The notes that show only at times: a language picked for the next start, no
            // sound output found.
            shown.push_back([] {
                // Shows every label with text and hides the empty ones, so the notes are checked
                // without the conditions that set them.
                for (QLabel* label : options::window().findChildren<QLabel*>())
                    label->setVisible(!label->text().isEmpty());
            });
            return shown;
        }
        return {};
    }

    static QString tsPath(const QString& code)
    {
        // The .ts files sit in i18n beside the tests' source directory, one per language code.
        return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../i18n/vurod-bopple_%1.ts").arg(code);
    }

    // The size each label of a window is drawn at, bottom first; 0 for none.
    static std::vector<int> labelSizes(platform::Form& window)
    {
        // One entry per Label in z-order, an empty caption giving 0, so entry i matches the i-th
        // label of the same walk in windowsSpeakAndFit.
        std::vector<int> sizes;
        // The fitted font can be smaller than the label's own when its caption has to shrink to
        // fit.
        for (const platform::LightControl* control : window.zOrder())
            if (auto* label = dynamic_cast<const platform::Label*>(control))
                sizes.push_back(label->caption().isEmpty() ? 0 : label->fittedFont().pixelSize());
        return sizes;
    }

    // Filled once in initTestCase, keyed by window name; every language's pass compares with
    // these.
    QHash<QString, QStringList> english_;
    QHash<QString, std::vector<int>> englishSizes_;

private slots:
    void initTestCase()
    {
        // This fixture lives only for the English pass; each test makes its own.
        GameFixture fx;
        i18n::use(QStringLiteral("en"));
        for (const Window& w : windows) {
            platform::Form& window = w.open();
            window.show();
            english_[w.name] = captionsOf(window);
            englishSizes_[w.name] = labelSizes(window);
            window.hide();
        }
    }

    // Leaves the program in English after the last row, whatever language that row used.
    void cleanupTestCase() { i18n::use(QStringLiteral("en")); }

    // The Options window, the largest, fits its captions at every zoom too, in every language,
    // with its notes shown.
    void optionsFitAtEveryZoom_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("percent");
        // One row per language and zoom step, named by code and percent.
        for (const i18n::Language& language : i18n::languages())
            for (int percent : platform::zoomSteps)
                QTest::addRow("%s %d %%", qPrintable(language.code), percent)
                    << language.code << percent;
    }
    void optionsFitAtEveryZoom()
    {
        QFETCH(QString, code);
        QFETCH(int, percent);
        GameFixture fx;
        // use returns the language it took; comparing it with code fails the row if this language
        // was not the one taken.
        QCOMPARE(i18n::use(code), code);
        platform::setZoomPercent(percent);
        Options& window = options::window();
        window.show();
        QStringList faults;
        const auto check = [&] {
            for (const platform::Overflow& o : platform::overflowingCaptions(window))
                faults << QStringLiteral("%1 \"%2\" does not fit").arg(o.control, o.caption);
        };
        check();
        // Checked again after each moment, so texts shown only at times must fit too.
        for (const auto& show : moments(QStringLiteral("Options"))) {
            show();
            check();
        }
        window.hide();
        // Back to 100 % before the verdict, so a failing row does not leave the zoom raised for
        // the next.
        platform::setZoomPercent(100);
        // A fault seen in several moments is reported once.
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void languages_data()
    {
        QTest::addColumn<QString>("code");
        // English rows are left out; every other language is read from its own file.
        for (const i18n::Language& language : i18n::languages())
            if (language.code != u"en")
                QTest::newRow(qPrintable(language.code)) << language.code;
    }

    // The source file holds a finished translation of every text, keeping its
    // placeholders and its one shortcut letter.
    void everyTextTranslated_data() { languages_data(); }
    void everyTextTranslated()
    {
        QFETCH(QString, code);
        QFile file(tsPath(code));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        QString context, source;
        int messages = 0;
        QStringList faults;
        // context and source hold the last name and source elements read, so each translation is
        // judged against the source just before it.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                // Read before the inner loop moves past the start element and its attributes.
                const bool unfinished = xml.attributes().value("type") == u"unfinished";
                // A count's message has a form for each plural of the language.
                QStringList forms;
                // Gathers plain text as one form, or each numerusform as a form of its own, up to
                // the closing translation tag.
                while (xml.readNext() != QXmlStreamReader::EndElement ||
                       xml.name() != u"translation") {
                    if (xml.isCharacters() && !xml.isWhitespace())
                        forms << xml.text().toString();
                    else if (xml.isStartElement() && xml.name() == u"numerusform")
                        forms << xml.readElementText();
                    // After an error readNext never reaches the closing tag, so without this the
                    // loop would not end; the error itself is reported after the outer loop.
                    if (xml.hasError())
                        break;
                }
                ++messages;
                // An unfinished mark, no text at all or an empty plural form each count as
                // untranslated.
                if (unfinished || forms.isEmpty() || forms.contains(QString()))
                    faults << QStringLiteral("untranslated: %1 \"%2\"").arg(context, source);
                for (const QString& translation : forms) {
                    // Only presence is compared, form by form: a source with %1 whose translation
                    // lacks it is a fault, and so is a %2 the source never had.
                    for (const char* mark : {"%1", "%2", "%3", "%n"})
                        if (source.contains(mark) != translation.contains(mark))
                            faults << QStringLiteral("%1 lost or added: %2 \"%3\"")
                                          .arg(mark, context, translation);
                    // An "&" marks the shortcut letter, so "&Port:" needs exactly one "&" in its
                    // translation.
                    if (source.count(u'&') != translation.count(u'&'))
                        faults
                            << QStringLiteral("shortcut lost: %1 \"%2\"").arg(context, translation);
                }
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // A file that opens but yields 100 messages or fewer fails here.
        QVERIFY(messages > 100);
        qInfo("%s: %d texts, %lld faults", qPrintable(code), messages, qlonglong(faults.size()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Each window in the language: no text left in English, every caption
    // fitting its control at 100 %.
    void windowsSpeakAndFit_data()
    {
        // English is a row here too: its texts match themselves, so for it only the fit checks
        // apply.
        QTest::addColumn<QString>("code");
        for (const i18n::Language& language : i18n::languages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }
    void windowsSpeakAndFit()
    {
        QFETCH(QString, code);
        GameFixture fx;
        QCOMPARE(i18n::use(code), code);
        QStringList faults;
        for (const Window& w : windows) {
            platform::Form& window = w.open();
            window.show();
            const QStringList texts = captionsOf(window);
            const QStringList& english = english_[w.name];
            // A count that differs from English means the indices no longer line up, so the
            // per-text comparison is skipped for that window.
            if (texts.size() != english.size()) {
                faults << QStringLiteral("%1: %2 texts, %3 in English")
                              .arg(w.name)
                              .arg(texts.size())
                              .arg(english.size());
            } else if (code != u"en") {
                // A text still equal to English is a fault unless it is the same in every language
                // or listed for this one.
                for (qsizetype i = 0; i < texts.size(); ++i)
                    if (texts[i] == english[i] && !sameEverywhere(texts[i]) &&
                        !sameIn(code).contains(texts[i]))
                        faults
                            << QStringLiteral("%1: \"%2\" left in English").arg(w.name, texts[i]);
            }
            // Labels of the window's own design may be drawn smaller than
            // their font in English too; a translation may not shrink them further.
            // A caption English leaves empty until later is drawn at its own size.
            QString where;
            const auto check = [&] {
                // Overflowing Label controls are left to the size check below; every other control
                // must fit outright.
                for (const platform::Overflow& o : platform::overflowingCaptions(window))
                    if (o.control != u"Label")
                        faults << QStringLiteral("%1%2: %3 \"%4\" does not fit")
                                      .arg(w.name, where, o.control, o.caption);
                const std::vector<int> sizes = labelSizes(window);
                const std::vector<int>& englishSizes = englishSizes_[w.name];
                // i walks labelSizes and englishSizes_ in step with the labels of this z-order
                // walk.
                std::size_t i = 0;
                for (const platform::LightControl* control : window.zOrder()) {
                    auto* label = dynamic_cast<const platform::Label*>(control);
                    if (!label)
                        continue;
                    // The size the label's own design gives it.
                    const int own = label->font().pixelSize();
                    // English at 0 means its caption was empty then, so the label's own size is
                    // the floor; otherwise the smaller of the two. With own 16 px and English
                    // drawn at 14, a translation drawn at 12 is a fault.
                    const int allowed = englishSizes[i] == 0 ? own : std::min(own, englishSizes[i]);
                    // Hidden labels and empty captions are not judged.
                    if (label->isVisible() && sizes[i] != 0 && sizes[i] < allowed)
                        faults << QStringLiteral("%1: \"%2\" drawn at %3 px, not %4 px")
                                      .arg(w.name, label->caption())
                                      .arg(sizes[i])
                                      .arg(allowed);
                    ++i;
                }
            };
            // The plain window first, then once after each moment it shows.
            const auto checkEveryMoment = [&] {
                check();
                for (const auto& show : moments(w.name)) {
                    show();
                    check();
                }
            };
            checkEveryMoment();
            // The playfield's labels are also drawn larger: zoomed, and filling screens of other
            // shapes, each at its own scale.
            if (w.name == QLatin1String("PingBopple")) {
                where = QStringLiteral(" at 200 %");
                // Back to 100 % so the full-screen passes run at the normal zoom.
                platform::setZoomPercent(200);
                checkEveryMoment();
                platform::setZoomPercent(100);
                for (const QSize screen : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
                    window.setFullScreen(true);
                    // Full screen, the window takes the given size; its view's scale goes into the
                    // fault text.
                    window.resize(screen);
                    where = QStringLiteral(" full screen at %1 x %2 (%3 : 1)")
                                .arg(screen.width())
                                .arg(screen.height())
                                .arg(window.view().scale, 0, 'f', 2);
                    checkEveryMoment();
                    // Windowed again so each screen size starts from a windowed field.
                    window.setFullScreen(false);
                }
            }
            window.hide();
        }
        // Faults found at several sizes or moments are reported once.
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The system's languages in the player's order decide; English ranked
    // higher wins over a translation ranked lower.
    void systemLanguage_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        // A setting names the language and overrides the system list.
        QTest::newRow("setting wins") << "pl" << QStringList{"de-DE"} << "pl";
        QTest::newRow("system German") << "" << QStringList{"de-AT", "de"} << "de";
        // en-GB comes before de and resolves to English, so German is not chosen.
        QTest::newRow("English first") << "" << QStringList{"en-GB", "de"} << "en";
        // ja-JP matches no language and is passed over; fr-CA falls to fr.
        QTest::newRow("unspoken first") << "" << QStringList{"ja-JP", "fr-CA"} << "fr";
        QTest::newRow("Brazil") << "" << QStringList{"pt-BR"} << "pt_BR";
        // Neither pt-PT nor pt matches pt_BR, and with nothing matched the result is English.
        QTest::newRow("Portugal is not Brazil") << "" << QStringList{"pt-PT", "pt"} << "en";
        QTest::newRow("nothing spoken") << "" << QStringList{"ja"} << "en";
        // The C locale names no language, so English is the fallback.
        QTest::newRow("C locale") << "" << QStringList{"C"} << "en";
    }
    void systemLanguage()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        QCOMPARE(i18n::resolve(setting, system), expected);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
