#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Projects and photos crafted to exhaust memory or freeze the window, and the
// child program that opens each as the application does (hostileopenchild).
// The hostile-project test checks what each opening leads to; the benchmark
// of the same name times it.

// One input and what the user must meet when it is opened.
struct HostileCase
{
    QString name;
    QStringList arguments; // of the child: "project" FILE, or "panorama" FILE...
    QString box; // the title of the box shown, empty for none
    QString text; // its text (for lost pictures, how it begins)
    int items = 0; // items on the canvas after a project's opening; -1, any
    int code = 0; // a panorama's result code
    // Characters the texts show in red, the colour of the crafted style
    // sheets' rules: 0 where a sheet must not be applied; -1, not looked at.
    int redCharacters = -1;
    // The process's address space never comes within the memory margin of
    // the cap the child runs under (its third argument, in MB).
    bool withinMargin = false;
    // What the child's environment holds beside the test's ("NAME=value").
    QStringList environment = {};
};

// How the lost-pictures box begins; its full text depends on the files. And
// how the box of texts left out begins, where which are left out depends on
// what the machine makes of the trial.
extern const QString lostPicturesLead;
extern const QString leftOutTextsLead;

// Writes every input into folder (made at run time: the large ones are sparse
// or compress to little) and lists the cases; empty, with error set, when a
// fixture could not be made. The collage of camera photos holds small ones
// unless photos says camera-sized (6000 x 4000, 3.8 GB decoded, for the
// benchmark).
enum class HostilePhotos { Small, CameraSized };
QList<HostileCase> makeHostileCases(const QString &folder, QString *error, HostilePhotos photos = HostilePhotos::Small);

// Texts that together reach every bound of all texts of a project at once
// (ProjectBounds), each within the bounds of one text (RichTextBounds), as
// costly for Qt's import as they may be.
QStringList textsAtEveryBound();
// A project of text items holding each of texts as all its rich text.
QByteArray textProject(const QStringList &texts);

// What the child reported, one value per key (see hostileopenchild), or why
// the child itself failed.
struct HostileReport
{
    QMap<QString, QString> values;
    QString failure;
};

// Runs the child with arguments and environment beside this process's; a
// child still running after capMs is killed.
HostileReport runHostileChild(
    const QString &program, const QStringList &arguments, int capMs, const QStringList &environment = {});
