#include "Options.h"

#include "Apply.h"

#include "game/Forms.h"
#include "screens/StartingScreen.h"

#include "platform/KeyCodes.h"
#include "platform/WindowedControls.h"
#include "platform/Zoom.h"

#include <span>
#include <variant>

namespace {

using options::Values;

// A row of a section, bound to one value: a check box, or a choice among
// numbers as option buttons in a frame of their own.
struct Check {
    const char* caption;
    bool Values::*value;
};
struct Choice {
    const char* caption;
    int Values::*value;
    std::span<const int> items;
    const char* itemCaption; // %1 stands for the item
};
using Row = std::variant<Check, Choice>;

struct Section {
    const char* caption;
    std::vector<Row> rows;
};

// The window's sections, top to bottom; the window takes its height from them.
const std::vector<Section>& sections()
{
    static const std::vector<Section> all{
        {"Display",
         {Choice{"Window size", &Values::zoom, platform::zoomSteps, "%1 %"},
          Check{"Play in full screen", &Values::fullScreen}}},
        {"Play", {Check{"Pause when the window loses focus", &Values::pauseOnFocusLoss}}},
    };
    return all;
}

// Layout, in twips.
constexpr double margin = 120;
constexpr double formWidth = 5160;
constexpr double sectionWidth = formWidth - 2 * margin;
constexpr double rowWidth = sectionWidth - 2 * margin;
constexpr double sectionTop = 300; // below the caption
constexpr double sectionBottom = 180;
constexpr double gap = 120;
constexpr double checkHeight = 255;
constexpr double choiceHeight = 615;
constexpr double itemTop = 240, itemWidth = 840, itemHeight = 255;
constexpr double buttonWidth = 1575, buttonHeight = 495;

double rowHeight(const Row& row)
{
    return std::holds_alternative<Check>(row) ? checkHeight : choiceHeight;
}

double sectionHeight(const Section& section)
{
    double height = sectionTop + sectionBottom - gap;
    for (const Row& row : section.rows)
        height += rowHeight(row) + gap;
    return height;
}

double buttonsTop()
{
    double top = margin;
    for (const Section& section : sections())
        top += sectionHeight(section) + gap;
    return top + gap;
}

double formHeight()
{
    return buttonsTop() + buttonHeight + margin;
}

// Over the middle of the start screen, which it replaces.
constexpr double startLeft = 1800, startTop = 1335, startWidth = 5850, startHeight = 4680;

// The player's change of one value.
template <class T> void choose(T Values::*value, T chosen)
{
    Values values = options::settings().values();
    values.*value = chosen;
    options::change(values);
}

struct Controls {
    std::vector<QWidget*>& tabOrder;
    std::vector<std::function<void()>>& showers;

    void add(QWidget* frame, double top, const Check& row)
    {
        QCheckBox* box = platform::makeCheckBox(frame, QString::fromUtf8(row.caption),
                                                {margin, top, rowWidth, checkHeight});
        // Clicked: the player's doing (mouse or Space), not showValues().
        QObject::connect(box, &QCheckBox::clicked, box,
                         [value = row.value](bool on) { choose(value, on); });
        showers.push_back(
            [box, value = row.value] { box->setChecked(options::settings().values().*value); });
        tabOrder.push_back(box);
    }

    void add(QWidget* frame, double top, const Choice& row)
    {
        QGroupBox* group = platform::makeFrame(frame, QString::fromUtf8(row.caption),
                                               {margin, top, rowWidth, choiceHeight});
        const double step = (rowWidth - 2 * margin - itemWidth) / double(row.items.size() - 1);
        double left = margin;
        for (int item : row.items) {
            QRadioButton* option =
                platform::makeOptionButton(group, QString::fromUtf8(row.itemCaption).arg(item),
                                           {left, itemTop, itemWidth, itemHeight});
            // The arrow keys click as they select.
            QObject::connect(option, &QRadioButton::clicked, option,
                             [value = row.value, item] { choose(value, item); });
            showers.push_back([option, value = row.value, item] {
                if (options::settings().values().*value == item)
                    option->setChecked(true);
            });
            tabOrder.push_back(option);
            left += step;
        }
    }
};

} // namespace

Options::Options()
    : Form({QStringLiteral("Options"), startLeft + (startWidth - formWidth) / 2,
            startTop + (startHeight - formHeight()) / 2, formWidth, formHeight(), QColor()})
{
    Controls controls{tabOrder_, showers_};
    double top = margin;
    for (const Section& section : sections()) {
        QGroupBox* frame = platform::makeFrame(this, QString::fromUtf8(section.caption),
                                               {margin, top, sectionWidth, sectionHeight(section)});
        double rowTop = sectionTop;
        for (const Row& row : section.rows) {
            std::visit([&](const auto& r) { controls.add(frame, rowTop, r); }, row);
            rowTop += rowHeight(row) + gap;
        }
        top += sectionHeight(section) + gap;
    }

    using platform::makeCommandButton;
    Command1 = makeCommandButton(this, QStringLiteral("Reset to defaults"),
                                 {margin, buttonsTop(), buttonWidth, buttonHeight});
    Command2 = makeCommandButton(
        this, QStringLiteral("Close"),
        {formWidth - margin - buttonWidth, buttonsTop(), buttonWidth, buttonHeight});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    tabOrder_.push_back(Command1);
    tabOrder_.push_back(Command2);
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);

    showValues();
    // The first Tab stop: the chosen option of the first choice.
    for (QWidget* control : tabOrder_) {
        if (control->focusPolicy() & Qt::TabFocus) {
            control->setFocus();
            break;
        }
    }
}

void Options::showValues()
{
    for (const auto& show : showers_)
        show();
}

void Options::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == platform::vbKeyEscape)
        Command2_Click();
}

void Options::Form_Unload()
{
    Command2_Click();
}

void Options::Command1_Click()
{
    options::resetToDefaults();
}

void Options::Command2_Click()
{
    Hide();
    Forms::startingScreen().Show();
}

namespace options {

Options& window()
{
    return static_cast<Options&>(
        Forms::addedWindow("Options", [] { return std::make_unique<Options>(); }));
}

} // namespace options
