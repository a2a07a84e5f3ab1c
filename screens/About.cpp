// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "About.h"

#include "StartingScreen.h"

#include "screens/Forms.h"

#include "platform/Fonts.h"
#include "platform/PixelGrid.h"

#include <QPainter>

namespace {

// Positions inside the frame are relative to it.
constexpr double frameLeft = 120, frameTop = 0;

void inFrame(platform::LightControl& control, double left, double top, double width, double height)
{
    control.move(frameLeft + left, frameTop + top, width, height);
}

void boldArial(platform::Label& label, const QString& caption, double points, double left,
               double top, double width, double height, Qt::Alignment alignment = Qt::AlignLeft)
{
    inFrame(label, left, top, width, height);
    label.setFont(platform::fontOf(QStringLiteral("Arial"), points, true));
    label.setAlignment(alignment);
    label.setCaption(caption);
    label.setAutoSize(true);
}

void streak(platform::Line& line, double x1, double y1, double x2, double y2)
{
    line.setPoints(frameLeft + x1, frameTop + y1, frameLeft + x2, frameTop + y2);
}

} // namespace

About::About()
    : Form({QString(), 1080, 1920, 6465, 2820, QColor(), Border::None})
{
    // No title bar, but screen readers still name the window.
    setAccessibleName(tr("About Vurod Bopple"));
    inFrame(Frame1, 0, 0, 6225, 2715);
    Frame1.setBorder(palette().color(QPalette::Mid));
    Frame1.onClick = [this] { Frame1_Click(); };

    boldArial(lblCompanyProduct, tr("This game was made by:"), 18, 1800, 720, 4230, 435);
    boldArial(lblProductName, QStringLiteral("Orvandel"), 32.25, 120, 1200, 5940, 765);
    boldArial(lblPlatform, QStringLiteral("Vurod Bopple"), 15.75, 4320, 2040, 1785, 360,
              Qt::AlignRight);
    boldArial(lblVersion, tr("Version 1.0"), 12, 4800, 2400, 1275, 285, Qt::AlignRight);
    inFrame(Label1, 120, 2400, 1935, 255);
    Label1.setCaption(tr("Press any key to continue"));

    // A ball with motion streaks behind it.
    inFrame(Shape1, 480, 240, 975, 615);
    Shape1.setKind(platform::Shape::Circle);
    Shape1.setFill(QColor(255, 0, 0));
    Shape1.setBorder(Qt::black);
    streak(Line1, 600, 600, 120, 840);
    streak(Line2, 600, 840, 120, 1200);
    streak(Line3, 720, 960, 480, 1320);

    addControl(Frame1);
    for (platform::LightControl* control : std::initializer_list<platform::LightControl*>{
             &lblCompanyProduct, &lblProductName, &lblPlatform, &lblVersion, &Label1, &Shape1,
             &Line1, &Line2, &Line3})
        addControl(*control);
    setKeyPreview(true);
}

void About::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    // A classic raised edge two pixels wide. It stands for the window's border, which nothing
    // inside the window covers: the frame, flush with the top, runs under it.
    QPainter painter(this);
    const QPalette& colours = palette();
    platform::paintEdge(painter, rect(),
                        {{colours.color(QPalette::Light), colours.color(QPalette::Shadow)},
                         {colours.color(QPalette::Light), colours.color(QPalette::Dark)}});
}

void About::Form_KeyPress(int /*keyAscii*/)
{
    Hide();
    Forms::startingScreen().Show();
}

void About::Frame1_Click()
{
    Hide();
    Forms::startingScreen().Show();
}
