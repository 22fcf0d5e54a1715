#pragma once

#include "abstractcontent.h"
#include "longwork.h"
#include "pictureeffect.h"
#include "screencopy.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <memory>

class CPixmap;
class FinetuneWidget;

// A photo on a canvas. It shows its CPixmap, remembers where the photo came
// from, and writes and reads the "picture" element of a project. Flip and
// fine-tune requests from its menu and panel leave as signals, which the
// canvas turns into effects for every selected picture.
class PictureContent : public AbstractContent
{
    Q_OBJECT

public:
    enum { Type = PictureItemType };

    PictureContent(bool fadeIn, QGraphicsScene *scene, int frameClass, QGraphicsItem *parent = nullptr);
    ~PictureContent() override;

    int type() const override { return Type; }

    // Each load replaces the picture only when the new one could be made;
    // otherwise it answers false and the item stays as it was. keepPath makes
    // the file's kept path (keptPath) the item's only path, and refuses a
    // file whose path a project cannot store (canKeepPath), before a photo
    // is decoded; refit gives the item the height that fits its width,
    // applyEffects hands effects read from a project to the new picture. The
    // fourth flag of loadFile has no effect.
    bool loadFile(const QString &filePath, bool keepPath, bool refit, bool, bool applyEffects);
    bool loadImage(const QString &filePath, QImage image, bool keepPath, bool refit, bool applyEffects);
    // The pixmap with a mask (white where opaque) applied from its first
    // render on.
    bool loadPixmap(const QString &filePath, const QPixmap &pixmap, const QImage &mask, bool keepPath, bool refit,
        bool applyEffects);
    // The path a picture keeps for a file: its canonical path, or the path as
    // given when the file has none.
    static QString keptPath(const QString &filePath);
    // Whether a project can store the path kept for a file. XML 1.0 forbids
    // some characters a file name may hold (a control character), raw or as
    // a reference, so no picture keeps such a path: a project holding it
    // could not be opened again.
    static bool canKeepPath(const QString &filePath);
    // Hands the effects read from a project to the picture. When memory
    // refuses their render the picture shows without them and they are
    // kept as read (effectsWithheld), to be saved unchanged; false then.
    bool applyLoadedEffects();
    // Whether the picture shows without the effects its project gave it.
    bool effectsWithheld() const { return m_pixmap && !m_pendingEffects.isEmpty(); }

    // The photo of a project's "picture" element: the files it names, in the
    // order a read tries them, and the first of them that could be decoded.
    struct Source
    {
        QStringList files;
        int decoded = -1; // index into files; -1 when none could be read
        QImage image;
        // None was decoded because memory could not hold it: the read-ahead
        // weighed it and found no room, or its decode ran out of memory.
        bool noMemory = false;
    };
    // The files of element, as readXml tries them with baseDir.
    static QStringList sourceFiles(const QDomElement &element, const QDir &baseDir);
    // Decodes files from `from` on until one can be read. Safe on any thread:
    // it only reads the files and makes no GUI objects.
    static Source decodeSource(QStringList files, int from = 0);
    // readXml with the photo decoded beforehand, from sourceFiles() of the
    // same element and folder. A decoded photo the item cannot take (no
    // memory for its pixmap) makes it try the files after that one. On
    // false, noMemory tells whether memory was what kept every file out.
    // The first render of the picture, with the effects the element gives
    // it, goes to run (CPixmap::setEffects); the item shows the picture once
    // that render is complete.
    bool readXml(QDomElement &element, const QDir &baseDir, Source source, bool *noMemory = nullptr,
        const LongWorkRunner &run = runInPlace);
    // The effect records of a picture element, as readXml takes them.
    static PictureEffectList effectRecords(const QDomElement &element);

    // Nothing without a picture; opacity (7) also sets contentOpacity. While
    // the project's effects are withheld they are tried first, and nothing
    // changes unless they can be shown.
    void applyEffect(const PictureEffect &effect);
    // The picture's nine effect slots, empty without a picture.
    PictureEffectList effects() const;
    // The mask's pixel work goes to run (CPixmap::setAlphaMask).
    void setMaskImage(const QImage &mask, const LongWorkRunner &run = runInPlace);
    void dropWorkingImage();
    void discardWorkingImage();

    // Null without a picture.
    const CPixmap *pixmap() const { return m_pixmap.get(); }
    QStringList filePaths() const { return m_filePaths; }
    // Whether a fine-tune slider should re-render the picture while it is
    // dragged; larger pictures render once, when it is released.
    bool tracksFinetuneDrags() const;
    // The same answer for a picture of the given size.
    static bool tracksFinetuneDrags(const QSize &pictureSize);
    // Sets widget's sliders to the picture's fine-tune values, tracking
    // drags as tracksFinetuneDrags() says.
    void showFinetuneValues(FinetuneWidget *widget) const;
    // The path a project gave relative to the canvas's folder; empty for a
    // picture not read from a project.
    QString relativeFilePath() const { return m_relativeFilePath; }
    // The size in pixels of the copy the screen is painted from; empty
    // while there is none.
    QSize screenCopySize() const { return m_screenCopy.size(); }

    QString displayName() const override;
    void paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) const override;
    int fittingHeight(int width) const override;
    bool isOpaqueBody() const override { return m_opaque; }
    QPixmap snapshot(const QSize &size, Qt::AspectRatioMode mode) const override;
    QMap<QString, QWidget *> extraPropertySections() override;
    bool readXml(QDomElement &element, const QDir &baseDir) override;
    void writeXml(QDomElement &element, const QDir &baseDir) override;

signals:
    void flipHorizontally();
    void flipVertically();
    void saturation(int value);
    void contrast(int value);
    void brightness(int value);
    void sharpness(int value);
    void temperature(int value);
    void tint(int value);
    // Declared for the canvas to connect; the item never emits it.
    void effect(int effectId);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void onViewScaleChanged() override;

private:
    bool adopt(std::unique_ptr<CPixmap> pixmap, const QString &filePath, bool keepPath, bool refit, bool applyEffects);
    void emitFinetune(int finetuneType, int value);

    QString m_relativeFilePath;
    QStringList m_filePaths;
    std::unique_ptr<CPixmap> m_pixmap;
    // The picture as the last view painted it.
    mutable ScreenCopy m_screenCopy;
    bool m_opaque = false;
    PictureEffectList m_pendingEffects;
};
