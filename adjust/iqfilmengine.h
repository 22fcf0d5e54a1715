#pragma once

#include "filmrenderer.h"

#include <cstdint>
#include <memory>

// The settings an engine keeps for its current picture. Only the grain
// strength, the scale and the three resolution factors carry meaning; the
// other fields keep their defaults and take part in isDefault.
struct FilmSettings
{
    int reserved0 = 0;
    int reserved1 = 0;
    int enabled = 1;
    int strength = 100;
    double scale = 1.0; // the grain scale in use
    double factorMode0 = 1.0; // resolution factors of the current picture
    double factorMode2 = 1.0;
    double factorMode1 = 1.0;
    std::int64_t reserved2 = 0;
    std::int64_t reserved3 = 0;

    bool isDefault() const
    {
        return reserved0 == 0 && reserved1 == 0 && reserved2 == 0 && reserved3 == 0 && strength == 100;
    }
};

// Owns one film-renderer handle: loads the film data from the resources when
// constructed, takes a picture, forwards the film selections, renders and
// copies the result out. The film data is process-wide, so one engine is
// used at a time, from one thread; destroying an engine unloads the data.
class IQFilmEngine
{
public:
    IQFilmEngine();
    virtual ~IQFilmEngine();
    IQFilmEngine(const IQFilmEngine &) = delete;
    IQFilmEngine &operator=(const IQFilmEngine &) = delete;

    // Loads ":/film/data/filmdata/film.data"; FilmLoadData's status, -1 when
    // the resource cannot be read. Without film data every selection fails
    // to render (-1).
    int loadFilmResource();

    // Takes a BGR picture (rows bottom-up when topDown is false), resets the
    // selections and sets the grain scale to the picture's mode-0 factor;
    // FilmSetSource's status.
    int setImage(const uchar *src, int width, int height, int stride, bool topDown);

    int setPresetCategory(int category);
    int setPreset(int preset);
    int setGrain(int type);
    int setLutA(int n);
    int setLutB(int n);
    int setLutC(int n);
    int setStrength(int strength);
    int setScale(double scale);

    // Renders and copies the result into dst (height rows of stride bytes);
    // `width` is not used. Copies nothing when rendering fails and never more
    // than the rendered picture holds. FilmProcess's status.
    int process(uchar *dst, int width, int stride, int height);

    // The mode-1 resolution factor of the current picture; 0.
    int resolutionFactor(double *out);

    // Drops the picture and the selections; the film data stays loaded.
    void reset();
    // Drops the picture and unloads the film data.
    void release();

    const FilmSettings &settings() const { return *m_settings; }
    const FilmHandle &film() const { return m_film; }

private:
    FilmHandle m_film;
    std::unique_ptr<FilmSettings> m_settings;
};
