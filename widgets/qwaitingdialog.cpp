/*
 * Shows a translucent busy box and holds the calling code until a worker thread is done, while
 * events go on being handled. runWorker() takes the caller's thread and waits in exec(), which the
 * thread's finished() ends by closing the dialog. runUntilDone() makes its own thread and waits in
 * a local event loop, leaving the dialog up afterwards. Both rely on finished() being queued from
 * the worker to the dialog's thread.
 */
#include "qwaitingdialog.h"

#include "qprogressindicator.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QThread>

// Holds plain pointers only: the widgets belong to the dialog through their Qt parents, so
// destroying the form deletes none of them.
class QWaitingDialogForm
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *verticalWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QProgressIndicator *progressIndictor = nullptr;

    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("QWaitingDialog"));
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->resize(104, 104);
        dialog->setWindowOpacity(0.7);

        horizontalLayout = new QHBoxLayout(dialog);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        verticalWidget = new QWidget(dialog);
        verticalWidget->setObjectName(QStringLiteral("verticalWidget"));
        horizontalLayout_2 = new QHBoxLayout(verticalWidget);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

        progressIndictor = new QProgressIndicator(verticalWidget);
        progressIndictor->setObjectName(QStringLiteral("progressIndictor"));
        QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A fresh policy lacks the height-for-width flag, so the indicator's own is carried over
        // before the policy is replaced.
        policy.setHeightForWidth(progressIndictor->sizePolicy().hasHeightForWidth());
        progressIndictor->setSizePolicy(policy);
        progressIndictor->setMinimumSize(80, 80);
        progressIndictor->setMaximumSize(80, 80);
        progressIndictor->setBaseSize(0, 0);
        horizontalLayout_2->addWidget(progressIndictor);
        horizontalLayout->addWidget(verticalWidget);

        dialog->setWindowTitle(QString());
        QMetaObject::connectSlotsByName(dialog);
    }
};

QWaitingDialog::QWaitingDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(std::make_unique<QWaitingDialogForm>())
{
    m_form->setupUi(this);
    m_form->progressIndictor->setColor(Qt::white);
    m_form->progressIndictor->startAnimation();

    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

QWaitingDialog::~QWaitingDialog()
{
    // The indicator still exists here, as child widgets are deleted by the base class destructor
    // after this body.
    m_form->progressIndictor->stopAnimation();
}

QProgressIndicator *QWaitingDialog::indicator() const
{
    return m_form->progressIndictor;
}

void QWaitingDialog::runWorker(QThread *worker)
{
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // Queued, since the worker emits it from its own thread: even a worker that ends before exec()
    // starts closes the dialog from inside that loop.
    connect(worker, &QThread::finished, this, &QWidget::close);
    worker->start(QThread::InheritPriority);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    exec();
}

void QWaitingDialog::runUntilDone(const std::function<void()> &work)
{
    const std::unique_ptr<QThread> worker(QThread::create(work));
    QEventLoop loop;
    // Delivered on this thread, so it cannot come between the test and the
    // start of the loop below.
    bool finished = false;
    connect(worker.get(), &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    worker->start(QThread::InheritPriority);
    // Changing the window flags hides a visible window, so a dialog still up from an earlier run
    // is left alone.
    if (!isVisible()) {
        // As exec() shows it, without the loop that would end in hiding it.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        show();
    }
    // A quit() made before exec() has no effect, so if finished() was already delivered, entering
    // the loop would wait forever.
    if (!finished)
        loop.exec(QEventLoop::DialogExec);
    // finished() is emitted shortly before the thread really ends, and destroying a QThread that
    // is still running aborts the program.
    worker->wait();
}

void QWaitingDialog::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Alpha 128 is about half, and the window opacity of 0.7 multiplies it: the backdrop
        // covers some 35 percent where the platform supports window opacity.
        painter.setBrush(QColor(34, 34, 34, 128));
        painter.setPen(QColor(Qt::transparent));
        painter.drawRoundedRect(0, 0, width() - 1, height() - 1, 12, 12, Qt::AbsoluteSize);
    }
    QWidget::paintEvent(event);
}

void QWaitingDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape would reject the dialog while the worker still runs.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QWaitingDialog::closeEvent(QCloseEvent *event)
{
    // A close requested by the window system (the user) is refused; close()
    // from the worker's finished() arrives as a non-spontaneous event.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
