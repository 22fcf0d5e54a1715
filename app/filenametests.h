#pragma once

#include <QString>

// Which file names the application accepts: on the command line, as projects
// and in the recent-project list.
namespace FileNameTests {

// True when the path ends with ".rvx2", in any case. The file need not exist.
bool isCollageFile(const QString &path);

// True when the text after the last "." (the whole path without one) names,
// in any case, a format Qt's image reader supports.
bool isSupportedImageFile(const QString &path);

// An existing file, or a name beginning with "http:/" or "ftp:/", that is a
// project or a supported image.
bool isAcceptedCommandLineFile(const QString &argument);

// An existing project file; filters the recent-project list.
bool isRecentCollageUrl(const QString &entry);

// "*.jpg *.JPG *.png *.PNG ... " over every format the reader supports.
QString supportedImageNameFilter();

} // namespace FileNameTests
