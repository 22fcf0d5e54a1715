/*
 * Renders one picture with film looks by driving a single renderer handle, adding resource
 * loading, per-picture scale factors and copying the result out. Film data is loaded at
 * construction, then the order is setImage, selections, process. Selections made before setImage
 * are lost because it resets the handle's parameters. The setters only pass values to the handle
 * and return its status; process does the rendering.
 */
#include "iqfilmengine.h"

#include "filmparallel.h"

#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <climits>
#include <cstring>

Q_LOGGING_CATEGORY(lcFilmEngine, "zt.adjust.filmengine")

IQFilmEngine::IQFilmEngine()
    : m_settings(std::make_unique<FilmSettings>())
{
    // A failed load is only logged, so the engine is still constructed.
    loadFilmResource();
}

IQFilmEngine::~IQFilmEngine()
{
    release();
}

int IQFilmEngine::loadFilmResource()
{
    QFile file(QStringLiteral(":/film/data/filmdata/film.data"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcFilmEngine) << "cannot read the film data:" << file.errorString();
        return FilmRenderFailed;
    }
    const QByteArray data = file.readAll();
    file.close();
    // The size is capped at INT_MAX because the length is passed as an int.
    const int status = FilmLoadData(data.constData(), int(std::min<qsizetype>(data.size(), INT_MAX)));
    if (status != FilmRenderOk)
        qCWarning(lcFilmEngine) << "the film data was not loaded (" << data.size() << "bytes, status" << status
                                << "): film looks cannot be rendered";
    return status;
}

int IQFilmEngine::setImage(const uchar *src, int width, int height, int stride, bool topDown)
{
    // Neutral factors go in first, so a rejected picture does not leave the previous one's behind.
    m_settings->factorMode0 = m_settings->factorMode2 = m_settings->factorMode1 = 1.0;
    FilmRelease(&m_film);
    FilmResetParams(&m_film);
    const int status = FilmSetSource(&m_film, src, width, height, stride, topDown);
    if (status != FilmRenderOk)
        return status;
    FilmResolutionFactor(&m_settings->factorMode0, width, height, 0);
    FilmResolutionFactor(&m_settings->factorMode2, width, height, 2);
    FilmResolutionFactor(&m_settings->factorMode1, width, height, 1);
    m_settings->scale = m_settings->factorMode0;
    FilmSetScale(&m_film, m_settings->factorMode0);
    m_settings->reserved0 = m_settings->reserved1 = 0;
    m_settings->reserved2 = m_settings->reserved3 = 0;
    m_settings->enabled = 1;
    m_settings->strength = 100;
    return status;
}

int IQFilmEngine::setPresetCategory(int category)
{
    return FilmSetPresetCategory(&m_film, category);
}

int IQFilmEngine::setPreset(int preset)
{
    return FilmSelectPreset(&m_film, preset);
}

int IQFilmEngine::setGrain(int type)
{
    return FilmSelectGrain(&m_film, type);
}

int IQFilmEngine::setLutA(int n)
{
    return FilmSelectLutA(&m_film, n);
}

int IQFilmEngine::setLutB(int n)
{
    return FilmSelectLutB(&m_film, n);
}

int IQFilmEngine::setLutC(int n)
{
    return FilmSelectLutC(&m_film, n);
}

int IQFilmEngine::setStrength(int strength)
{
    return FilmSetStrength(&m_film, strength);
}

int IQFilmEngine::setScale(double scale)
{
    return FilmSetScale(&m_film, scale);
}

int IQFilmEngine::process(uchar *dst, int /*width*/, int stride, int height)
{
    const int status = FilmProcess(&m_film);
    // Rendering has already run here, so a null dst still renders and leaves the result in the
    // handle's output.
    if (status != FilmRenderOk || !dst || stride <= 0 || height <= 0)
        return status;
    // Row by row, so a caller whose rows are laid out differently from the
    // rendered picture still gets whole rows and nothing is read past it.
    const std::size_t rowBytes = std::size_t(std::min(stride, m_film.stride));
    // With a 120-row buffer and a 100-row picture, the first 100 rows are written and the last 20
    // stay untouched.
    const int rows = std::min(height, m_film.height);
    // rowBytes never exceeds the destination stride, so bands write separate rows and need no
    // locking.
    filmForRowBands(rows, m_film.width, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            std::memcpy(dst + std::size_t(y) * std::size_t(stride),
                m_film.output.data() + std::size_t(y) * std::size_t(m_film.stride), rowBytes);
    });
    return status;
}

int IQFilmEngine::resolutionFactor(double *out)
{
    return FilmResolutionFactor(out, m_film.width, m_film.height, 1);
}

void IQFilmEngine::reset()
{
    // m_settings keeps the old picture's factors until the next setImage.
    FilmRelease(&m_film);
}

void IQFilmEngine::release()
{
    // After an explicit call, loadFilmResource must run again before rendering, since setImage
    // does not reload the data.
    FilmRelease(&m_film);
    FilmFreeData();
}
