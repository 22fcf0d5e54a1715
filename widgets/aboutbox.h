#pragma once

#include <QMap>
#include <QString>

class QWidget;

// The entries of the About box, by their key.
enum AboutBoxEntry : int {
    AboutHeading = 0, // heading and window title
    AboutVersion = 1, // version line
    AboutHomePage = 2, // link to the home page
    AboutSupport = 3, // link to the support page
    AboutNotice = 4, // closing paragraph (rights notice)
    AboutIcon = 5, // resource path of the icon
};

// The rich-text page the About box shows for the given entries.
QString aboutBoxText(const QMap<int, QString> &entries);

// Shows a non-modal About box built from the entries and returns at once; the
// box deletes itself when closed. The caller supplies every text, so the kit
// knows nothing of the application's identity.
void showAboutBox(QWidget *parent, const QMap<int, QString> &entries);
