#pragma once

// Photos of a patterned sphere taken by known cameras, laid out for the
// seamed renderers, and the scene the rendered canvas must show.

#include "enginefixture.h"
#include "matrix3.h"
#include "panoengine.h"
#include "stitchblend.h"

#include <QList>
#include <QMetaType>

// 160 x 120 photos of focal length 150: 56 degrees across, 44 up and down.
constexpr int renderPhotoWidth = 160;
constexpr int renderPhotoHeight = 120;
constexpr double renderFocal = 150.0;

// A smooth pattern on the sphere (whole waves round it, so a ring closes on
// itself) with detail a few pixels across: channel c at azimuth az and
// elevation el. Smooth histograms keep the colour matching of rows and
// columns close to the identity.
void sceneColour(double az, double el, std::uint8_t bgr[3]);

// A camera turned right by yaw and up by pitch (degrees).
CMatrix3 view(double yawDegrees, double pitchDegrees);

// A w x h photo of the scene taken with the camera at focal length renderFocal.
PixelSource sphereView(const CMatrix3 &camera, int w, int h);

struct Shot
{
    int layout = PanoLayoutRow;
    int cols = 1;
    int rows = 1;
    QList<CMatrix3> cameras;
};
Q_DECLARE_METATYPE(Shot)

Shot rowShot(const QList<double> &yaws);
// Eight photos 45 degrees apart: the first starts just right of the turn's
// start, the last reaches 13 degrees past its end.
Shot ringOfEight();
Shot gridOfFour();

// The photos of a shot loaded at level 0 with a work folder, cameras set,
// colour tables the identity, footprints and canvas computed.
class RenderScene
{
public:
    explicit RenderScene(const Shot &shot);

    void LayOut();
    // RenderRows or RenderGrid, with the progress reports cleared first.
    int Render();
    // What Blend records before rendering.
    void NoteCanvas()
    {
        engine.canvasRect = blend.canvas;
        engine.blendRect = blend.canvas;
    }

    // The mean difference per channel between a 24-bit picture of the
    // canvas (its first pixel at canvas position origin), over area in its
    // own pixels, and the scene the canvas shows there.
    double MeanError(PanoDibHandle dib, const RECT &area, const RECT &origin) const;
    // The output inside its crop.
    double MeanError() const { return MeanError(engine.output, engine.cropRect, blend.canvas); }
    QByteArray OutputBytes() const;
    // Every work-file number the entries name.
    QList<int> WorkFiles();
    bool AllExist(const QList<int> &files, bool exist) const;

    EngineFixture fixture;
    PanoEngine engine;
    CStitchBlend blend;
    bool loaded = false;
};
