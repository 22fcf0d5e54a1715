/*
 * Lays a word-wrapping label over a check box whose own text stays unused: QCheckBox supplies the
 * indicator and the checked state, the label the words. Both constructors finish in init(), and
 * the text and wrap accessors go straight to the label. Each resize asks for a new size hint,
 * because the hint's height depends on the label's current width.
 */
#include "checkboxwordwrap.h"

#include "clickablelabel.h"

#include <QBoxLayout>
#include <QStyleOptionButton>

CheckBoxWordWrap::CheckBoxWordWrap(QWidget *parent)
    : QCheckBox(parent)
    , m_layout(new QHBoxLayout)
    , m_label(new ClickableLabel(this))
{
    init();
}

CheckBoxWordWrap::CheckBoxWordWrap(const QString &text, QWidget *parent)
    : QCheckBox(parent)
    , m_layout(new QHBoxLayout)
    , m_label(new ClickableLabel(text, this))
{
    init();
}

// Deleting a child detaches it from its parent first, so the base destructor does not free either
// one again.
CheckBoxWordWrap::~CheckBoxWordWrap()
{
    delete m_label;
    delete m_layout;
}

void CheckBoxWordWrap::init()
{
    setLayout(m_layout);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With an indicator 16 pixels wide, the label's indent becomes 16 + 5 = 21.
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_label);
    // The text starts past the indicator, which QCheckBox still paints.
    m_label->setIndent(indicatorWidth + m_spacing);
    m_label->setWordWrap(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(m_label, SIGNAL(clicked()), this, SLOT(labelIsClicked()));
}

bool CheckBoxWordWrap::wordWrap() const
{
    return m_label->wordWrap();
}

void CheckBoxWordWrap::setWordWrap(bool wrap)
{
    m_label->setWordWrap(wrap);
}

QString CheckBoxWordWrap::text() const
{
    return m_label->text();
}

void CheckBoxWordWrap::setText(const QString &text)
{
    m_label->setText(text);
}

void CheckBoxWordWrap::labelIsClicked()
{
    // setChecked() emits toggled() but not clicked().
    setChecked(!isChecked());
}

// The height comes from wrapping the text within the label's present rectangle.
QSize CheckBoxWordWrap::sizeHint() const
{
    QRect textArea = m_label->rect();
    textArea.setLeft(m_label->indent() + m_spacing);
    const QFontMetrics metrics(m_label->font());
    const QRect bounds
        = metrics.boundingRect(textArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, m_label->text());
    return { QWidget::sizeHint().width(), bounds.height() };
}

void CheckBoxWordWrap::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height follows the width.
    updateGeometry();
}
