/*
 * Defines the virtual destructor through which owners delete concrete frame sources.
 */
#include "qmovieproxy.h"

QMovieProxy::~QMovieProxy() = default;
