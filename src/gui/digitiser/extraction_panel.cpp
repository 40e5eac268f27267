/*
 * Builds the "色で抽出" panel as a grid of controls and lets the control window read the choices
 * through plain getters. The "抽出", "採用" and "候補の消去" buttons are passed on as signals. The colour
 * and vertex buttons instead arm a mode that armed() reports until disarm() is called. setColour
 * stores the picked colour and paints it on the colour button. setProposedCount shows how many
 * points are proposed.
 */
#include "gui/digitiser/extraction_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace gui::digitiser {

ExtractionPanel::ExtractionPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ExtractionPanel"));
    auto *grid = new QGridLayout(this);

    m_colourButton = new QPushButton(QStringLiteral("色を指定"), this);
    m_colourButton->setObjectName(QStringLiteral("ExtractColour"));
    m_colourButton->setToolTip(QStringLiteral("押した後、画像上の色をｸﾘｯｸ(Ctrl+ｸﾘｯｸでも可)"));
    grid->addWidget(m_colourButton, 0, 0);
    auto *tolerance = new QLabel(QStringLiteral("許容差"), this);
    grid->addWidget(tolerance, 0, 1);
    m_tolerance = new QSpinBox(this);
    m_tolerance->setObjectName(QStringLiteral("ExtractTolerance"));
    m_tolerance->setRange(0, 441);
    m_tolerance->setValue(60);
    grid->addWidget(m_tolerance, 0, 2);

    m_alongX = new QRadioButton(QStringLiteral("X間隔"), this);
    m_alongX->setObjectName(QStringLiteral("ExtractAlongX"));
    // "X間隔" starts checked. m_alongX and m_blobs share this widget as their parent, so Qt's
    // auto-exclusive radio buttons make them a single choice, and alongX() alone tells the way.
    m_alongX->setChecked(true);
    grid->addWidget(m_alongX, 1, 0);
    // The step stays text; stepText returns it unparsed, and the caller reads the number.
    m_step = new QLineEdit(QStringLiteral("1"), this);
    m_step->setObjectName(QStringLiteral("ExtractStep"));
    grid->addWidget(m_step, 1, 1);
    m_blobs = new QRadioButton(QStringLiteral("ﾏｰｶｰ毎"), this);
    m_blobs->setObjectName(QStringLiteral("ExtractBlobs"));
    grid->addWidget(m_blobs, 1, 2);

    auto *run = new QPushButton(QStringLiteral("抽出"), this);
    run->setObjectName(QStringLiteral("ExtractRun"));
    grid->addWidget(run, 2, 0);
    m_count = new QLabel(QStringLiteral("候補 0点"), this);
    m_count->setObjectName(QStringLiteral("ExtractCount"));
    grid->addWidget(m_count, 2, 1);
    auto *accept = new QPushButton(QStringLiteral("採用"), this);
    accept->setObjectName(QStringLiteral("ExtractAccept"));
    grid->addWidget(accept, 2, 2);
    auto *clear = new QPushButton(QStringLiteral("候補の消去"), this);
    clear->setObjectName(QStringLiteral("ExtractClear"));
    grid->addWidget(clear, 3, 0);

    m_snap = new QCheckBox(QStringLiteral("図形に吸着"), this);
    m_snap->setObjectName(QStringLiteral("SnapToDrawing"));
    m_snap->setToolTip(QStringLiteral("ﾒﾀﾌｧｲﾙの画像で、ｸﾘｯｸを最寄りの頂点・ﾏｰｶｰ中心に合わせる"));
    grid->addWidget(m_snap, 3, 1);
    m_vertices = new QPushButton(QStringLiteral("線の頂点を全て"), this);
    m_vertices->setObjectName(QStringLiteral("TakeVertices"));
    m_vertices->setToolTip(QStringLiteral("押した後、ﾒﾀﾌｧｲﾙの線をｸﾘｯｸ"));
    grid->addWidget(m_vertices, 3, 2);
    grid->setRowStretch(4, 1);

    // Each button arms its own mode. Because arm sets both buttons, arming one mode unpresses the
    // other.
    connect(m_colourButton, &QPushButton::clicked, this, [this] { arm(Armed::PickColour); });
    connect(m_vertices, &QPushButton::clicked, this, [this] { arm(Armed::TakeVertices); });
    connect(run, &QPushButton::clicked, this, &ExtractionPanel::runRequested);
    connect(accept, &QPushButton::clicked, this, &ExtractionPanel::acceptRequested);
    connect(clear, &QPushButton::clicked, this, &ExtractionPanel::clearRequested);
    // Paints the button with the initial black before any colour is picked.
    setColour(m_colour);
}

void ExtractionPanel::setColour(const QColor &colour)
{
    m_colour = colour;
    // The button shows the colour; its text stays readable on dark and light colours alike.
    const QColor text = colour.lightness() < 128 ? Qt::white : Qt::black;
    m_colourButton->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2;").arg(colour.name(), text.name()));
}

int ExtractionPanel::tolerance() const
{
    return m_tolerance->value();
}

bool ExtractionPanel::alongX() const
{
    return m_alongX->isChecked();
}

QString ExtractionPanel::stepText() const
{
    return m_step->text();
}

bool ExtractionPanel::snapToDrawing() const
{
    return m_snap->isChecked();
}

void ExtractionPanel::setProposedCount(int count)
{
    // A count of 12 shows "候補 12点".
    m_count->setText(QStringLiteral("候補 %1点").arg(count));
}

// setDown draws a button as pressed for as long as its mode is armed, so the armed mode stays
// visible on the panel.
void ExtractionPanel::arm(Armed what)
{
    m_armed = what;
    m_colourButton->setDown(what == Armed::PickColour);
    m_vertices->setDown(what == Armed::TakeVertices);
}

void ExtractionPanel::disarm()
{
    // Nothing leaves both buttons raised.
    arm(Armed::Nothing);
}

}  // namespace gui::digitiser
