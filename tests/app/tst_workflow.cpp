/*
 * Tests how Workflow queues requests, stacks appliances and asks before closing them, with a fake
 * factory, container and question asker in place of the real ones. The factory and the container
 * write to one shared log, so a test can compare the exact order of creation, display, saving and
 * deletion. A test typically builds a stack, marks appliances as modified, scripts the answers,
 * posts requests and then turns the event loop with runQueue, because posted requests don't run at
 * once. The fakes must be in place before the Workflow is constructed, since its constructor
 * already opens the home screen, and must outlive it.
 */
#include "testmain.h"

#include "appliancefactory.h"
#include "questionasker.h"
#include "recordingcontainer.h"
#include "settings.h"
#include "testappliance.h"
#include "workflow.h"

#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

// The arguments of one question, kept so that verifyQuestion can compare them after the question
// has been answered.
struct Question
{
    QWidget *parent;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

// Answers the workflow's questions from a script, and can act while a
// question is open, as a user in a nested event loop would.
class ScriptedAsker : public QuestionAsker
{
public:
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        // Recorded before the callback runs, so a question that is still open already counts as
        // asked.
        asked.append({ parent, title, text, buttons, defaultButton });
        if (whileAsking)
            whileAsking();
        // A question without a scripted answer is cancelled, so an unexpected one leaves the
        // appliances open and shows up in the later comparisons instead of blocking the run.
        return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
    }

    QList<QMessageBox::StandardButton> answers;
    QList<Question> asked;
    // Left empty unless a test sets it; init replaces the whole asker, so a callback that captured
    // one test's local variables doesn't survive into the next.
    std::function<void()> whileAsking;
};

// Builds TestAppliance objects and plain scenes instead of the real modes, and keeps weak pointers
// to the appliances so that tests can see which are still alive.
class TestFactory : public ApplianceFactory
{
public:
    // The log is borrowed: it must outlive the factory, and also the canvases, whose deletion is
    // written to it.
    explicit TestFactory(QStringList *log)
        : log(log)
    {
    }

    QGraphicsScene *createCanvas(int dpiX, int dpiY, QObject *parent) override
    {
        auto *canvas = new QGraphicsScene(parent);
        // Numbers follow the order of creation and are not reused, so after a stack with one
        // canvas the next is canvas2, even if canvas1 is gone.
        const QString name = QStringLiteral("canvas%1").arg(++canvasCount);
        canvas->setObjectName(name);
        // The handler captures the log pointer and the name by value, so it needs neither the
        // factory nor an intact canvas when the deletion is reported.
        QStringList *events = log;
        QObject::connect(canvas, &QObject::destroyed, [events, name] { *events << "delete:" + name; });
        canvasParents << parent;
        *log << QStringLiteral("create:%1:%2x%3").arg(name).arg(dpiX).arg(dpiY);
        return canvas;
    }

    PlugGui::AbstractAppliance *createHome() override { return make("Home"); }
    PlugGui::AbstractAppliance *createCollage(QGraphicsScene *canvas) override { return make("Collage", canvas); }
    PlugGui::AbstractAppliance *createTarmeno(QGraphicsScene *canvas) override { return make("Tarmeno", canvas); }
    PlugGui::AbstractAppliance *createTarmenoTile() override { return make("TarmenoTile"); }
    // The size is logged before the appliance is made, which is why "mosaic:40x30" comes ahead of
    // "create:TarmenoRetouch" in the expected logs.
    PlugGui::AbstractAppliance *createTarmenoRetouch(QGraphicsScene *canvas, const QPixmap &mosaic) override
    {
        *log << QStringLiteral("mosaic:%1x%2").arg(mosaic.width()).arg(mosaic.height());
        return make("TarmenoRetouch", canvas);
    }
    PlugGui::AbstractAppliance *createPanorama() override { return make("Panorama"); }
    PlugGui::AbstractAppliance *createPRetouch(QGraphicsScene *canvas, const QImage &panorama) override
    {
        *log << QStringLiteral("panorama:%1x%2").arg(panorama.width()).arg(panorama.height());
        return make("PRetouch", canvas);
    }

    // An empty chosenProject, the default, plays the part of a dialog that the user cancelled.
    QString openCollageFileName() override
    {
        *log << QStringLiteral("open dialog");
        return chosenProject;
    }
    // Reports failure for every file, so the tests that expect a collage to stay open also show
    // that a failed load doesn't close it. The flag is logged as 1 or 0.
    bool loadCollageFile(const QString &path, QGraphicsScene *canvas, bool addToRecent) override
    {
        *log << QStringLiteral("load:%1:%2:%3").arg(path, canvas->objectName()).arg(addToRecent);
        return false;
    }

    bool isHome(const PlugGui::AbstractAppliance *appliance) const override
    {
        return appliance->name() == QLatin1String("Home");
    }
    // The unchecked cast holds because make() is the only place where this factory creates
    // appliances, and it creates nothing but TestAppliance.
    QObject *takeScene(PlugGui::AbstractAppliance *appliance) override
    {
        return static_cast<TestAppliance *>(appliance)->takeScene();
    }

    // The live appliances, oldest first: the workflow's stack, bottom first.
    QStringList live() const
    {
        QStringList names;
        // A QPointer turns null when its object is deleted, so closed appliances drop out here
        // without any bookkeeping. Creation order matches stack order because appliances are added
        // and removed at the top.
        for (const QPointer<TestAppliance> &appliance : made) {
            if (appliance)
                names << appliance->name();
        }
        return names;
    }
    // Gives the oldest live appliance with that name, or null. Several tests use the result
    // without a check, so they must name something that is on the stack.
    TestAppliance *find(const QString &name) const
    {
        for (const QPointer<TestAppliance> &appliance : made) {
            if (appliance && appliance->name() == name)
                return appliance;
        }
        return nullptr;
    }

    QString chosenProject;
    QList<QObject *> canvasParents;

private:
    // Keeps no ownership: the caller decides when the appliance is deleted, and the list only
    // observes it. The canvas stays null for modes that work without one.
    TestAppliance *make(const char *name, QGraphicsScene *canvas = nullptr)
    {
        auto *appliance = new TestAppliance(QString::fromLatin1(name), log, canvas);
        made << appliance;
        return appliance;
    }

    QStringList *log;
    QList<QPointer<TestAppliance>> made;
    int canvasCount = 0;
};

using Answers = QList<QMessageBox::StandardButton>;

} // namespace

// Lets a Request be stored in a QVariant, which the "request" column in startArguments_data relies
// on. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Workflow::Request)

class TestWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestsRunInOrderFromTheEventLoop();
    void pushAndPopAttachTheTopOnly();
    void startArguments_data();
    void startArguments();
    void closeToLevel_data();
    void closeToLevel();
    void questionsDuringNestedEventLoops_data();
    void questionsDuringNestedEventLoops();
    void quit_data();
    void quit();
    void commandLine_data();
    void commandLine();
    void projectAloneAsksBeforeQuitting_data();
    void projectAloneAsksBeforeQuitting();
    void destructionClosesWithoutAsking();
    void helpers();
    void buildWithoutModesOpensNothing();

private:
    void makeWorkflow();
    void buildStack(const QStringList &names);
    static void runQueue();
    static Workflow::Request startRequest(const QString &name);
    void verifyQuestion(int index, const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) const;

    // Declared first and so destroyed last, because the container, the factory and the deletion
    // handlers of the canvases all hold a pointer to it.
    QStringList log;
    std::unique_ptr<RecordingContainer> host;
    std::unique_ptr<TestFactory> factory;
    ScriptedAsker asker;
    std::unique_ptr<Workflow> workflow;
};

void TestWorkflow::initTestCase()
{
    // With no appliance open, currentName() returns the display name, and the tests compare with
    // it, so it is given a fixed value here.
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zenvoro Tarmeno"));
}

// Runs before every data row, so no row sees the log, settings, answers or appliances of another.
// The workflow is not made here because some tests must first add pending files or remove the
// factory.
void TestWorkflow::init()
{
    log.clear();
    // Drops the pending files that an earlier row added; otherwise the next workflow would find
    // them as if they were on its command line.
    Settings::destroyInstance();
    host = std::make_unique<RecordingContainer>(&log);
    factory = std::make_unique<TestFactory>(&log);
    ApplianceFactory::setInstance(factory.get());
    // Assigning a new value clears answers, recorded questions and callback together, while the
    // object's address, which is registered on the next line, stays the same.
    asker = ScriptedAsker();
    QuestionAsker::setInstance(&asker);
}

void TestWorkflow::cleanup()
{
    // The workflow goes first because its destructor still closes appliances and reports to the
    // container. The registered pointers are cleared before the factory is deleted, so none is
    // left dangling.
    workflow.reset();
    QuestionAsker::setInstance(nullptr);
    ApplianceFactory::setInstance(nullptr);
    factory.reset();
    host.reset();
}

void TestWorkflow::makeWorkflow()
{
    workflow = std::make_unique<Workflow>(host.get());
}

// The number of turns is fixed, so a request that never runs shows up in the next comparison
// instead of hanging the test.
void TestWorkflow::runQueue()
{
    // The queue runs from a zero-interval timer.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Turns a name into a request that will be accepted: the two retouch modes get a picture of the
// type they insist on. Any name not listed falls through to StartPRetouch.
Workflow::Request TestWorkflow::startRequest(const QString &name)
{
    if (name == QLatin1String("Collage"))
        return { Workflow::StartCollage, QVariant() };
    if (name == QLatin1String("Tarmeno"))
        return { Workflow::StartTarmeno, QVariant() };
    if (name == QLatin1String("TarmenoTile"))
        return { Workflow::StartTarmenoTile, QVariant() };
    if (name == QLatin1String("TarmenoRetouch"))
        return { Workflow::StartTarmenoRetouch, QPixmap(8, 6) };
    if (name == QLatin1String("Panorama"))
        return { Workflow::StartPanorama, QVariant() };
    return { Workflow::StartPRetouch, QImage(8, 6, QImage::Format_RGB32) };
}

// Home, then the named appliances pushed in order.
void TestWorkflow::buildStack(const QStringList &names)
{
    makeWorkflow();
    // All requests are posted before the queue runs once, so the stack also depends on several
    // waiting requests being handled in order.
    for (const QString &name : names)
        workflow->postRequest(startRequest(name));
    runQueue();
    // A failed comparison returns only from this helper; the test is marked as failed but the
    // caller carries on.
    QCOMPARE(factory->live(), QStringList { "Home" } + names);
    // Callers then see only what they cause themselves. The canvas numbers carry on, though, so a
    // stack that holds a Tarmeno has already used canvas1.
    log.clear();
}

void TestWorkflow::verifyQuestion(int index, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) const
{
    // Must come before the access below: a missing question then fails the test instead of reading
    // past the end of the list. As in buildStack, only the helper returns.
    QVERIFY(index < asker.asked.size());
    const Question &question = asker.asked.at(index);
    QCOMPARE(question.parent, host.get());
    QCOMPARE(question.title, title);
    QCOMPARE(question.text, text);
    QCOMPARE(question.buttons, buttons);
    QCOMPARE(question.defaultButton, defaultButton);
}

void TestWorkflow::requestsRunInOrderFromTheEventLoop()
{
    makeWorkflow();
    QCOMPARE(Workflow::instance(), workflow.get());
    QCOMPARE(factory->live(), QStringList { "Home" });
    log.clear();

    workflow->postRequest({ Workflow::StartTarmeno, QVariant() });
    workflow->postRequest({ Workflow::StartTarmenoTile, QVariant() });
    workflow->postRequest({ Workflow::StartTarmenoRetouch, QPixmap(40, 30) });
    QVERIFY2(log.isEmpty(), "a posted request ran before the event loop");

    runQueue();
    // Taken from the container at run time, so the expected log holds on a screen of any
    // resolution.
    const QString dpi = QStringLiteral("%1x%2").arg(host->physicalDpiX()).arg(host->physicalDpiY());
    // Container entries are left out here; their order is the subject of the next test.
    // TarmenoTile has no canvas entry of its own, so the second canvas belongs to TarmenoRetouch.
    const QStringList creations = log.filter(QRegularExpression("^(create|mosaic):"));
    const QStringList expected { "create:canvas1:" + dpi, "create:Tarmeno", "create:TarmenoTile",
        "create:canvas2:" + dpi, "mosaic:40x30", "create:TarmenoRetouch" };
    QCOMPARE(creations, expected);
    QCOMPARE(factory->live(), QStringList({ "Home", "Tarmeno", "TarmenoTile", "TarmenoRetouch" }));
    QCOMPARE(host->shownTitle, QStringLiteral("TarmenoRetouch"));
    QCOMPARE(workflow->currentName(), QStringLiteral("TarmenoRetouch"));
    // Every canvas must be a child of the workflow, which by Qt's ownership rules deletes any that
    // are left when it is destroyed itself.
    for (QObject *parent : std::as_const(factory->canvasParents))
        QCOMPARE(parent, workflow.get());
}

void TestWorkflow::pushAndPopAttachTheTopOnly()
{
    makeWorkflow();
    // The whole log is compared, so an extra, missing or reordered step fails the test. The home
    // screen is already attached at this point, before the event loop has run.
    QCOMPARE(
        log, QStringList({ "create:Home", "title:Home", "central+:Home", "top:36:", "right:", "left:", "bottom:52:" }));
    log.clear();

    workflow->startCollageMode();
    runQueue();
    const QStringList push { "create:canvas1:"
            + QStringLiteral("%1x%2").arg(host->physicalDpiX()).arg(host->physicalDpiY()),
        "create:Collage",
        // the previous top is detached before the new one is attached
        "title:", "central-:Home", "top:0:", "title:Collage", "central+:Collage",
        "top:36:", "right:", "left:", "bottom:52:" };
    QCOMPARE(log, push);
    log.clear();

    workflow->goBack();
    runQueue();
    // The canvas goes before its appliance; the home screen comes back.
    const QStringList pop { "delete:canvas1", "title:", "central-:Collage", "top:0:", "delete:Collage", "title:Home",
        "central+:Home", "top:36:", "right:", "left:", "bottom:52:" };
    QCOMPARE(log, pop);
    QCOMPARE(factory->live(), QStringList { "Home" });

    log.clear();
    // With only the home screen left there is nothing to go back to; not even the container may be
    // touched.
    workflow->goBack();
    runQueue();
    QVERIFY2(log.isEmpty(), "going back from the home screen closed something");
}

void TestWorkflow::startArguments_data()
{
    QTest::addColumn<Workflow::Request>("request");
    // An empty name in "opened" marks a request that must be refused. The details are the load,
    // mosaic and panorama entries expected in the log.
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("details");

    QTest::newRow("collage with a project") << Workflow::Request { Workflow::StartCollage, QStringLiteral("/p/a.rvx2") }
                                            << "Collage" << QStringList { "load:/p/a.rvx2:canvas1:1" };
    // What counts is whether a string was given, not whether it has content: an empty string still
    // leads to a load with an empty path, while the invalid QVariant in the next row loads
    // nothing.
    QTest::newRow("collage with an empty path string")
        << Workflow::Request { Workflow::StartCollage, QString() } << "Collage" << QStringList { "load::canvas1:1" };
    QTest::newRow("collage without a path")
        << Workflow::Request { Workflow::StartCollage, QVariant() } << "Collage" << QStringList();
    // A value of another type doesn't stop the collage from opening; it is just not taken as a
    // path.
    QTest::newRow("collage with a path as a URL reads nothing")
        << Workflow::Request { Workflow::StartCollage, QUrl("file:///p/a.rvx2") } << "Collage" << QStringList();
    // A null pixmap is still a pixmap, so it is accepted with size 0x0. An image or no argument,
    // as in the next two rows, is refused.
    QTest::newRow("mosaic retouch with a null pixmap") << Workflow::Request { Workflow::StartTarmenoRetouch, QPixmap() }
                                                       << "TarmenoRetouch" << QStringList { "mosaic:0x0" };
    QTest::newRow("mosaic retouch with an image") << Workflow::Request { Workflow::StartTarmenoRetouch,
        QImage(4, 4, QImage::Format_RGB32) } << "" << QStringList();
    QTest::newRow("mosaic retouch without argument")
        << Workflow::Request { Workflow::StartTarmenoRetouch, QVariant() } << "" << QStringList();
    // The reverse of the mosaic rows: here the image is accepted and the pixmap refused, so
    // neither type stands in for the other.
    QTest::newRow("panorama retouch with an image")
        << Workflow::Request { Workflow::StartPRetouch, QImage(5, 3, QImage::Format_RGB32) } << "PRetouch"
        << QStringList { "panorama:5x3" };
    QTest::newRow("panorama retouch with a pixmap")
        << Workflow::Request { Workflow::StartPRetouch, QPixmap(5, 3) } << "" << QStringList();
    // The casts make request codes that name no known request; they must be refused like a bad
    // argument.
    QTest::newRow("code 7") << Workflow::Request { static_cast<Workflow::RequestType>(7), QVariant() } << ""
                            << QStringList();
    QTest::newRow("code -1") << Workflow::Request { static_cast<Workflow::RequestType>(-1), QVariant() } << ""
                             << QStringList();
}

void TestWorkflow::startArguments()
{
    QFETCH(Workflow::Request, request);
    QFETCH(QString, opened);
    QFETCH(QStringList, details);

    makeWorkflow();
    log.clear();
    workflow->postRequest(request);
    // This valid request waits behind the one under test and shows whether the queue went on. For
    // "collage without a path" the result is Home, Collage, Panorama; for "code 7" it is Home
    // alone.
    workflow->postRequest({ Workflow::StartPanorama, QVariant() });
    runQueue();

    QStringList expected { "Home" };
    if (!opened.isEmpty())
        expected << opened << "Panorama";
    // A refused request drops the one behind it.
    QCOMPARE(factory->live(), expected);
    QCOMPARE(log.filter(QRegularExpression("^(load|mosaic|panorama):")), details);
    if (opened.isEmpty())
        QVERIFY2(log.filter("create:").isEmpty(), "a refused request made something");
}

void TestWorkflow::closeToLevel_data()
{
    // The level is the number of appliances to keep, counted from the bottom. Level 2 on the stack
    // of four leaves Home and Tarmeno; an invalid, zero or negative level still leaves Home.
    QTest::addColumn<QVariant>("level");
    QTest::addColumn<QStringList>("modified");
    QTest::addColumn<QStringList>("failingSaves");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<bool>("followerRuns");

    const QStringList none;
    const QStringList all { "Home", "Tarmeno", "TarmenoTile", "TarmenoRetouch" };
    const QStringList retouch { "TarmenoRetouch" };
    QTest::newRow("invalid level") << QVariant() << none << none << Answers() << 0 << QStringList { "Home" } << none
                                   << true;
    QTest::newRow("level 0") << QVariant(0) << none << none << Answers() << 0 << QStringList { "Home" } << none << true;
    QTest::newRow("level -5") << QVariant(-5) << none << none << Answers() << 0 << QStringList { "Home" } << none
                              << true;
    QTest::newRow("level 2 as a 64-bit integer")
        << QVariant(qint64(2)) << none << none << Answers() << 0 << QStringList { "Home", "Tarmeno" } << none << true;
    // Nothing lies above level 4 in a stack of four, so even the modified top is not asked about,
    // and the request behind still runs.
    QTest::newRow("level at the stack size") << QVariant(4) << retouch << none << Answers() << 0 << all << none << true;
    QTest::newRow("level above the stack size")
        << QVariant(9u) << none << none << Answers() << 0 << all << none << true;
    QTest::newRow("modified below the level is not asked")
        << QVariant(2) << QStringList { "Tarmeno" } << none << Answers() << 0 << QStringList { "Home", "Tarmeno" }
        << none << true;
    QTest::newRow("modified, Discard") << QVariant() << retouch << none << Answers { QMessageBox::Discard } << 1
                                       << QStringList { "Home" } << none << true;
    QTest::newRow("modified, Save") << QVariant() << retouch << none << Answers { QMessageBox::Save } << 1
                                    << QStringList { "Home" } << QStringList { "save:TarmenoRetouch:" } << true;
    QTest::newRow("modified, Cancel") << QVariant() << retouch << none << Answers { QMessageBox::Cancel } << 1 << all
                                      << none << false;
    // Closing the box without a choice counts as Cancel, so the stack stays whole and the waiting
    // request is dropped.
    QTest::newRow("modified, box closed")
        << QVariant() << retouch << none << Answers { QMessageBox::NoButton } << 1 << all << none << false;
    // The save is tried and logged, but its failure has the effect of Cancel: nothing closes and
    // the follower is dropped.
    QTest::newRow("modified, save fails") << QVariant() << retouch << retouch << Answers { QMessageBox::Save } << 1
                                          << all << QStringList { "save:TarmenoRetouch:" } << false;
    // Closing goes from the top down, so Discard answers for TarmenoRetouch and Save for Tarmeno,
    // and only Tarmeno appears in the saves.
    QTest::newRow("two modified, asked for each") << QVariant() << QStringList { "Tarmeno", "TarmenoRetouch" } << none
                                                  << Answers { QMessageBox::Discard, QMessageBox::Save } << 2
                                                  << QStringList { "Home" } << QStringList { "save:Tarmeno:" } << true;
    // What was closed before the Cancel stays closed: TarmenoRetouch and TarmenoTile are gone when
    // the question about Tarmeno stops the close.
    QTest::newRow("two modified, Cancel at the lower") << QVariant() << QStringList { "Tarmeno", "TarmenoRetouch" }
                                                       << none << Answers { QMessageBox::Discard, QMessageBox::Cancel }
                                                       << 2 << QStringList { "Home", "Tarmeno" } << none << false;
}

void TestWorkflow::closeToLevel()
{
    QFETCH(QVariant, level);
    QFETCH(QStringList, modified);
    QFETCH(QStringList, failingSaves);
    QFETCH(Answers, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, saved);
    QFETCH(bool, followerRuns);

    buildStack({ "Tarmeno", "TarmenoTile", "TarmenoRetouch" });
    for (const QString &name : modified)
        factory->find(name)->modified = true;
    for (const QString &name : failingSaves)
        factory->find(name)->saveSucceeds = false;
    asker.answers = answers;

    workflow->postRequest({ Workflow::CloseToLevel, level });
    workflow->postRequest({ Workflow::StartPanorama, QVariant() });
    runQueue();

    QCOMPARE(asker.asked.size(), questions);
    for (int i = 0; i < questions; ++i)
        verifyQuestion(i, "Closing File", "Do you want to save your changes?",
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    QCOMPARE(log.filter("save:"), saved);
    // The start queued behind the close runs only when the close went through.
    QCOMPARE(factory->live(), followerRuns ? remaining + QStringList { "Panorama" } : remaining);
    // Whatever ends up on top must also be what the container shows, whether the close went
    // through, stopped halfway or did nothing.
    QCOMPARE(host->shownTitle, factory->live().last());
}

void TestWorkflow::questionsDuringNestedEventLoops_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("final");

    QTest::newRow("Discard: the request posted meanwhile runs after")
        << QMessageBox::Discard << QStringList { "Home", "Panorama" };
    QTest::newRow("Cancel: the request posted meanwhile is dropped")
        << QMessageBox::Cancel << QStringList { "Home", "Collage" };
}

void TestWorkflow::questionsDuringNestedEventLoops()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, final);

    // One modified appliance is enough to make goBack ask, and so to halt the queue in the middle
    // of a request.
    buildStack({ "Collage" });
    factory->find("Collage")->modified = true;
    asker.answers = { answer };
    QStringList liveDuringQuestion;
    asker.whileAsking = [&] {
        workflow->postRequest({ Workflow::StartPanorama, QVariant() });
        // The queue's timer fires in here, as in a question box's own event
        // loop; the queue must not be re-entered.
        auto *queueTimer = workflow->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        // Posting has to arm the timer even while a request is being handled. On failure this
        // returns only from the callback; the list then stays empty and the comparison below fails
        // too.
        QVERIFY(queueTimer && queueTimer->isActive());
        QSignalSpy fired(queueTimer, &QTimer::timeout);
        // Waiting on the spy runs a nested event loop until the timer fires, so the queue gets a
        // real chance to re-enter before the stack is read.
        QVERIFY(fired.wait());
        liveDuringQuestion = factory->live();
    };

    workflow->goBack();
    runQueue();
    QCOMPARE(asker.asked.size(), 1);
    // While the question was open, the collage was still there and the panorama had not started,
    // so the nested timeout did nothing.
    QCOMPARE(liveDuringQuestion, QStringList({ "Home", "Collage" }));
    QCOMPARE(factory->live(), final);
}

void TestWorkflow::quit_data()
{
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<QStringList>("modified");
    QTest::addColumn<QStringList>("failingSaves");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("mayQuit");
    // An empty "remaining" means that everything was closed, the home screen included.
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("saved");

    const QStringList none;
    const QString sure = QStringLiteral("Are you sure you want to quit?");
    const QString lose = QStringLiteral("Are you sure you want to quit and lose your changes?");
    const QStringList mosaic { "Tarmeno", "TarmenoTile" };
    const QStringList tile { "TarmenoTile" };
    // No question is expected, so the scripted NoButton is never used.
    QTest::newRow("home alone") << none << none << none << QMessageBox::NoButton << "" << true << none << none;
    QTest::newRow("nothing modified, Yes")
        << mosaic << none << none << QMessageBox::Yes << sure << true << none << none;
    QTest::newRow("nothing modified, Cancel") << mosaic << none << none << QMessageBox::Cancel << sure << false
                                              << QStringList { "Home", "Tarmeno", "TarmenoTile" } << none;
    QTest::newRow("nothing modified, box closed") << mosaic << none << none << QMessageBox::NoButton << sure << false
                                                  << QStringList { "Home", "Tarmeno", "TarmenoTile" } << none;
    // One question covers the whole stack, unlike closing to a level, which asks for each modified
    // appliance. Save then applies only to those with changes.
    QTest::newRow("modified, Save saves the modified only")
        << mosaic << tile << none << QMessageBox::Save << lose << true << none << QStringList { "save:TarmenoTile:" };
    QTest::newRow("modified, Discard") << mosaic << tile << none << QMessageBox::Discard << lose << true << none
                                       << none;
    QTest::newRow("modified, Cancel") << mosaic << tile << none << QMessageBox::Cancel << lose << false
                                      << QStringList { "Home", "Tarmeno", "TarmenoTile" } << none;
    // TarmenoTile is unmodified and lies above Tarmeno, so it is already closed when Tarmeno's
    // save fails. The quit is refused, but the tile doesn't come back.
    QTest::newRow("modified below, save fails: the ones above close")
        << mosaic << QStringList { "Tarmeno" } << QStringList { "Tarmeno" } << QMessageBox::Save << lose << false
        << QStringList { "Home", "Tarmeno" } << QStringList { "save:Tarmeno:" };
}

void TestWorkflow::quit()
{
    QFETCH(QStringList, stack);
    QFETCH(QStringList, modified);
    QFETCH(QStringList, failingSaves);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, question);
    QFETCH(bool, mayQuit);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, saved);

    buildStack(stack);
    for (const QString &name : modified)
        factory->find(name)->modified = true;
    for (const QString &name : failingSaves)
        factory->find(name)->saveSucceeds = false;
    asker.answers = { answer };

    // The answer is needed at once, so confirmQuit works without the queue and no runQueue follows
    // it.
    QCOMPARE(workflow->confirmQuit(), mayQuit);
    if (question.isEmpty()) {
        QVERIFY(asker.asked.isEmpty());
    } else {
        QCOMPARE(asker.asked.size(), 1);
        // Without changes the box offers only Yes and Cancel, with Cancel as the default. With
        // changes it offers Save, Discard and Cancel, and Save is the default.
        if (modified.isEmpty())
            verifyQuestion(0, "Quit", question, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        else
            verifyQuestion(
                0, "Quit", question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    }
    QCOMPARE(factory->live(), remaining);
    QCOMPARE(log.filter("save:"), saved);
    QCOMPARE(
        workflow->currentName(), remaining.isEmpty() ? QGuiApplication::applicationDisplayName() : remaining.last());
}

void TestWorkflow::commandLine_data()
{
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<QStringList>("loaded");

    QTest::newRow("nothing") << QStringList() << QStringList { "Home" } << QStringList();
    QTest::newRow("one project") << QStringList { "/p/trip.rvx2" } << QStringList { "Collage" }
                                 << QStringList { "load:/p/trip.rvx2:canvas1:1" };
    // The suffix must be recognised whatever its case, while the path is passed on unchanged.
    QTest::newRow("one project, upper-case suffix")
        << QStringList { "/p/TRIP.RVX2" } << QStringList { "Collage" } << QStringList { "load:/p/TRIP.RVX2:canvas1:1" };
    QTest::newRow("one image") << QStringList { "/p/a.jpg" } << QStringList { "Home" } << QStringList();
    // Only a project given alone opens directly. With a second file of either kind the home screen
    // appears and nothing is loaded.
    QTest::newRow("a project and an image")
        << QStringList { "/p/trip.rvx2", "/p/a.jpg" } << QStringList { "Home" } << QStringList();
    QTest::newRow("two projects") << QStringList { "/p/trip.rvx2", "/p/b.rvx2" } << QStringList { "Home" }
                                  << QStringList();
}

void TestWorkflow::commandLine()
{
    QFETCH(QStringList, pending);
    QFETCH(QStringList, stack);
    QFETCH(QStringList, loaded);

    // The files must be in the settings before the workflow is made, because its constructor
    // already decides whether to show the home screen.
    for (const QString &file : pending)
        Settings::instance()->addPendingFile(file);
    makeWorkflow();
    // The home screen is there at once; a project opens on the first turn of the event loop.
    QCOMPARE(factory->live(), stack.contains("Home") ? QStringList { "Home" } : QStringList());
    runQueue();
    QCOMPARE(factory->live(), stack);
    QCOMPARE(log.filter("load:"), loaded);
    QCOMPARE(host->shownTitle, stack.last());
    // The workflow reads the pending files but leaves them in the settings, even after it has
    // opened the project.
    QCOMPARE(Settings::instance()->pendingFiles(), pending);
}

void TestWorkflow::projectAloneAsksBeforeQuitting_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("mayQuit");
    QTest::addColumn<QStringList>("saved");

    // A sole unmodified project closes without a question, just as the home screen alone does in
    // the quit test.
    QTest::newRow("unmodified: no question") << false << true << QMessageBox::NoButton << true << QStringList();
    QTest::newRow("modified, Save") << true << true << QMessageBox::Save << true << QStringList { "save:Collage:" };
    QTest::newRow("modified, save fails")
        << true << false << QMessageBox::Save << false << QStringList { "save:Collage:" };
    QTest::newRow("modified, Discard") << true << true << QMessageBox::Discard << true << QStringList();
    QTest::newRow("modified, Cancel") << true << true << QMessageBox::Cancel << false << QStringList();
}

void TestWorkflow::projectAloneAsksBeforeQuitting()
{
    QFETCH(bool, modified);
    QFETCH(bool, saveSucceeds);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, mayQuit);
    QFETCH(QStringList, saved);

    // A single pending project gives a stack with Collage at the bottom and no home screen, which
    // the stacks from buildStack can't provide.
    Settings::instance()->addPendingFile(QStringLiteral("/p/trip.rvx2"));
    makeWorkflow();
    runQueue();
    TestAppliance *collage = factory->find("Collage");
    QVERIFY(collage);
    collage->modified = modified;
    collage->saveSucceeds = saveSucceeds;

    // Its Home button closes nothing: there is no home screen to go back to.
    workflow->postRequest({ Workflow::CloseToLevel, 0 });
    runQueue();
    // Level 0 keeps the bottom appliance whatever it is, so here the collage stays and no question
    // is asked about its changes.
    QCOMPARE(factory->live(), QStringList { "Collage" });
    QVERIFY(asker.asked.isEmpty());

    asker.answers = { answer };
    QCOMPARE(workflow->confirmQuit(), mayQuit);
    if (modified) {
        QCOMPARE(asker.asked.size(), 1);
        verifyQuestion(0, "Quit", "Are you sure you want to quit and lose your changes?",
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    } else {
        QVERIFY(asker.asked.isEmpty());
    }
    QCOMPARE(log.filter("save:"), saved);
    // When quitting is allowed nothing remains, not even the bottom appliance; after Cancel or a
    // failed save the collage is still open.
    QCOMPARE(factory->live(), mayQuit ? QStringList() : QStringList { "Collage" });
}

void TestWorkflow::destructionClosesWithoutAsking()
{
    buildStack({ "Collage" });
    factory->find("Collage")->modified = true;
    // Left waiting on purpose: the event loop doesn't run again until the workflow is gone, so
    // this request must be lost with it.
    workflow->postRequest({ Workflow::StartPanorama, QVariant() });

    workflow.reset();
    QCOMPARE(Workflow::instance(), nullptr);
    QVERIFY(asker.asked.isEmpty());
    QVERIFY(log.filter("save:").isEmpty());
    QVERIFY(factory->live().isEmpty());
    const QStringList deletions = log.filter("delete:");
    // The same order as in a normal close: from the top down, each canvas ahead of its appliance.
    // Only the question and the save are left out.
    QCOMPARE(deletions, QStringList({ "delete:canvas1", "delete:Collage", "delete:Home" }));
    // Turning the event loop after the destruction shows that no timer is left behind to start the
    // panorama. The log was cleared by buildStack, so any creation would stand out.
    runQueue();
    QVERIFY(log.filter("create:").isEmpty());
}

void TestWorkflow::helpers()
{
    buildStack({ "Tarmeno", "TarmenoTile" });

    // An empty path asks; a cancelled dialog posts nothing.
    QVERIFY(!workflow->openCollage(QString()));
    runQueue();
    // The dialog is the only entry, so a cancelled choice neither closes the open mosaic nor
    // creates a canvas.
    QCOMPARE(log, QStringList { "open dialog" });
    QCOMPARE(factory->live(), QStringList({ "Home", "Tarmeno", "TarmenoTile" }));

    factory->chosenProject = QStringLiteral("/p/chosen.rvx2");
    QVERIFY(workflow->openCollage(QString()));
    runQueue();
    // Opening a project replaces the current mode: the stack is closed down to Home before the
    // collage is added. Its canvas is canvas2 because the Tarmeno from buildStack took canvas1.
    QCOMPARE(factory->live(), QStringList({ "Home", "Collage" }));
    QCOMPARE(log.filter("load:"), QStringList { "load:/p/chosen.rvx2:canvas2:1" });

    // The other start methods also return to Home first, so modes don't pile up on one another as
    // they do with plain start requests.
    workflow->startTarmenoMode();
    runQueue();
    QCOMPARE(factory->live(), QStringList({ "Home", "Tarmeno" }));
    workflow->startPanoramaMode();
    runQueue();
    QCOMPARE(factory->live(), QStringList({ "Home", "Panorama" }));

    // The argument works as a level: 1 keeps one appliance, the home screen.
    workflow->slotNodeClicked(1);
    runQueue();
    QCOMPARE(factory->live(), QStringList { "Home" });

    // The key reaches the top appliance, which records it, even though the call returns false.
    QVERIFY(!workflow->forwardKey(Qt::Key_Delete));
    QCOMPARE(factory->find("Home")->keys, QList<int> { Qt::Key_Delete });
}

void TestWorkflow::buildWithoutModesOpensNothing()
{
    // Undoes what init registered, and must come before makeWorkflow, whose constructor would
    // otherwise create the home screen.
    ApplianceFactory::setInstance(nullptr);
    makeWorkflow();
    workflow->startCollageMode();
    workflow->postRequest({ Workflow::StartPanorama, QVariant() });
    runQueue();
    QCOMPARE(workflow->currentName(), QGuiApplication::applicationDisplayName());
    QVERIFY(!workflow->forwardKey(Qt::Key_A));
    // Nothing may have been created or shown, so the container's entries must be absent as well as
    // the factory's.
    QVERIFY(log.isEmpty());
    // With an empty stack there is nothing to lose, so quitting is allowed without a question.
    QVERIFY(workflow->confirmQuit());
    QVERIFY(asker.asked.isEmpty());
}

ZT_TEST_MAIN(TestWorkflow)
#include "tst_workflow.moc"
