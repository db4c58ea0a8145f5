// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "imagecolors.h"
#include "iconimagereader.h"

#include <platformtheme.h>

#include <QIcon>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>

using Theme = Lumorana::PlatformTheme;

namespace
{
// Below this weighted distance two colours belong to the same cluster.
constexpr int clusterThreshold = 32000;
// A contrast colour this far from the best candidate is pushed further from the middle gray.
constexpr int farContrastThreshold = 48000;
// Together with the assignment pass before the rounds, this makes six passes over the samples.
constexpr int refinementRounds = 5;
// Item grabs and icons are sampled at this size. Images handed over directly and image files keep
// their own.
const QSize reducedSize(128, 128);

// The result lies in 0 to 255. An invalid colour has black channels and gives 0, so it counts as
// dark in the comparisons below.
int gray(const QColor &color)
{
    return qGray(color.rgb());
}

// Images repeat their colours a lot; remembering recent ones spares most chroma computations.
class ChromaCache
{
public:
    ChromaCache()
        : m_slots(size)
    {
    }

    double chroma(QRgb opaque)
    {
        // The product wraps at 32 bits and its top 14 bits pick the slot, so the index stays
        // within 0 to 16383.
        Slot &slot = m_slots[(opaque * 2654435761u) >> (32 - bits)];
        // Two colours that share a slot evict each other. That costs a second computation but
        // cannot return the wrong chroma, because the full colour is compared.
        if (slot.key != opaque) {
            slot.key = opaque;
            slot.chroma = ColorUtils::chroma(QColor(opaque));
        }
        return slot.chroma;
    }

private:
    static constexpr int bits = 14;
    static constexpr int size = 1 << bits;
    struct Slot {
        // Opaque colours only, so zero never matches.
        QRgb key = 0;
        double chroma = 0;
    };
    QVector<Slot> m_slots;
};

bool near(QRgb a, QRgb b)
{
    // The limit is exclusive. A difference in green alone is near up to 89 (4 * 7921 = 31684) and
    // no longer at 90 (32400). The verdict does not depend on the order of the arguments: red
    // differences above 127 are far with either weight, since 2 * 128 * 128 = 32768 already
    // exceeds the threshold.
    return ImageColors::colorDistance(a, b) < clusterThreshold;
}

// The members of a cluster as far as the extraction needs them: their channel sums and number.
struct Members {
    // The sums need 64 bits: at 255 per sample a signed 32-bit sum would overflow after about 8.4
    // million samples, and an image may hold more.
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    qint64 count = 0;

    void add(QRgb c)
    {
        red += qRed(c);
        green += qGreen(c);
        blue += qBlue(c);
        ++count;
    }
    void add(const Members &other)
    {
        red += other.red;
        green += other.green;
        blue += other.blue;
        count += other.count;
    }
    // Requires at least one member, as it divides by the count. Clusters keep to this because they
    // are created with a sample and restarted with their centroid. The division rounds down, and
    // the result is opaque.
    QRgb mean() const
    {
        return qRgb(int(red / count), int(green / count), int(blue / count));
    }
};

// The centroid stays fixed during an assignment pass while the members gather beside it. Only the
// start of a refinement round moves it, which is what lets threads compare against it while a pass
// runs.
struct WorkCluster {
    QRgb centroid = 0;
    double ratio = 0;
    Members members;
};

// Gives rgb to the first cluster from `from` on whose centroid is near, or appends a new one.
void assignInOrder(QRgb rgb, QVector<WorkCluster> &clusters, int from)
{
    // The first near cluster wins, not the nearest one, so the order of the clusters is part of
    // the result and must not change between or within passes.
    for (int i = from; i < clusters.size(); ++i) {
        if (near(rgb, clusters.at(i).centroid)) {
            clusters[i].members.add(rgb);
            return;
        }
    }
    // The new cluster keeps this sample as its centroid for the rest of the pass, and later
    // samples are measured against it.
    WorkCluster cluster;
    cluster.centroid = rgb;
    cluster.members.add(rgb);
    clusters.append(cluster);
}

// Below this many samples a block is assigned on the calling thread alone.
constexpr int parallelBlock = 1 << 16;

// Assigns the samples of a block exactly as one by one in order: a sample near one of the clusters
// that exist when the block starts goes to the first of them, whichever order the threads take;
// only the others, in order, can go to (or make) clusters made within the block.
void assignBlock(const QRgb *samples, int count, QVector<WorkCluster> &clusters)
{
    const int known = clusters.size();
    // Without clusters each sample may create the one that the next sample joins, so there is
    // nothing to split among threads.
    if (known == 0 || count < parallelBlock) {
        for (int i = 0; i < count; ++i) {
            assignInOrder(samples[i], clusters, 0);
        }
        return;
    }

    // A thread writes to its own chunk only: sums for the clusters known at the start, and the
    // indices of samples that none of those took.
    struct Chunk {
        int begin;
        int end;
        QVector<Members> members;
        QVector<int> unmatched;
    };
    QVector<Chunk> chunks;
    // Four pieces per thread even out chunks that take longer. The step is rounded up so that no
    // sample is left over: 70000 samples in 32 pieces give a step of 2188 and a last chunk of
    // 2172.
    const int pieces = qMax(1, QThread::idealThreadCount()) * 4;
    const int step = (count + pieces - 1) / pieces;
    for (int begin = 0; begin < count; begin += step) {
        chunks.append({begin, qMin(count, begin + step), QVector<Members>(known), {}});
    }
    // The call returns once all chunks are done, so capturing the local clusters by reference is
    // valid. The threads only read centroids, and nothing may append to the clusters meanwhile, as
    // that could move them in memory.
    QtConcurrent::blockingMap(chunks, [samples, &clusters, known](Chunk &chunk) {
        // Photographs repeat their colours: the last verdict per colour slot is reused.
        constexpr int bits = 12;
        // Zero marks an unused slot. The samples are opaque and therefore never zero.
        QVector<QRgb> keys(1 << bits, 0);
        QVector<int> verdicts(1 << bits, -1);
        for (int i = chunk.begin; i < chunk.end; ++i) {
            const QRgb rgb = samples[i];
            const int slot = int((rgb * 2654435761u) >> (32 - bits));
            int found = -1;
            if (keys.at(slot) == rgb) {
                found = verdicts.at(slot);
            } else {
                // The search stops at the first near cluster, as assignInOrder does. Any other
                // choice would make the result depend on the size of the block.
                for (int c = 0; c < known; ++c) {
                    if (near(rgb, clusters.at(c).centroid)) {
                        found = c;
                        break;
                    }
                }
                // A failed search is remembered too, as -1, so a repeated colour without a cluster
                // is not compared with all of them again.
                keys[slot] = rgb;
                verdicts[slot] = found;
            }
            if (found >= 0) {
                chunk.members[found].add(rgb);
            } else {
                // The index is kept, in ascending order, so that the leftovers can be replayed in
                // sample order afterwards.
                chunk.unmatched.append(i);
            }
        }
    });
    // Sums do not depend on the order of adding, so joining the chunks gives the same members as a
    // sequential pass.
    for (const Chunk &chunk : qAsConst(chunks)) {
        for (int c = 0; c < known; ++c) {
            clusters[c].members.add(chunk.members.at(c));
        }
    }
    // This part has to stay sequential: a leftover may create the cluster that the next one joins.
    // Chunks and their indices both ascend, which restores the sample order, and the search starts
    // at `known` because the earlier clusters have already been ruled out.
    for (const Chunk &chunk : qAsConst(chunks)) {
        for (int i : chunk.unmatched) {
            assignInOrder(samples[i], clusters, known);
        }
    }
}

// One assignment pass over all samples, in blocks that grow, so that the first pass, which starts
// without clusters, soon has enough of them to run in parallel.
void assignAll(const QVector<QRgb> &samples, QVector<WorkCluster> &clusters)
{
    // Blocks of 4096, 8192, 16384 and 32768 samples run on the calling thread; the fifth, starting
    // at sample 61440, can reach 65536 and run in parallel. Once clusters exist, a single block
    // covers all samples.
    int block = clusters.isEmpty() ? 4096 : samples.size();
    for (int begin = 0; begin < samples.size(); begin += block, block *= 2) {
        assignBlock(samples.constData() + begin, qMin(block, samples.size() - begin), clusters);
    }
}

// The samples of the columns [first, last): first how many each column gives, with their
// channel sums, then the samples themselves, written in column order from `offset` of a buffer
// that holds every strip's. Counting first lets all strips write into one buffer of the final
// size, so no strip's copy and no growing buffer ever sits beside it.
struct ColumnSamples {
    // Columns are counted from the image's left edge here, while `counts` is indexed from the
    // start of the strip.
    int first;
    int last;
    QVector<int> counts;
    qsizetype offset = 0;
    Members sums;
};

// Calls take(k, rgb) for every pixel that counts as a sample, k being its column within the
// strip, row by row through groups of columns, so that memory is read in order.
template<typename Take>
void visitSamples(const QImage &image, const ColumnSamples &part, ChromaCache &chromaCache, Take take)
{
    // The pixels are read as QRgb, so the image must be in a 32-bit format; computePalette
    // converts any other beforehand. Rows are found through the stride because a line may be
    // longer than its pixels.
    const uchar *bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    constexpr int group = 64;
    // A group spans 64 pixels, or 256 bytes, of a row. Rows ascend within a group, so the pixels
    // of one column arrive from top to bottom, which writeSamples relies on.
    for (int first = part.first; first < part.last; first += group) {
        const int width = qMin(group, part.last - first);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(bits + y * stride) + first;
            for (int k = 0; k < width; ++k) {
                const QRgb pixel = row[k];
                // Only fully transparent pixels are dropped. A translucent one counts like an
                // opaque pixel of its colour.
                if (qAlpha(pixel) == 0) {
                    continue;
                }
                // Forcing the alpha keeps the key valid for the cache and makes pixels that differ
                // only in opacity the same sample.
                const QRgb rgb = pixel | 0xff000000;
                // Grays and near-grays are no samples. An image made of nothing else ends up
                // without a palette, and the fallbacks apply.
                if (chromaCache.chroma(rgb) < 20) {
                    continue;
                }
                take(first - part.first + k, rgb);
            }
        }
    }
}

void countSamples(const QImage &image, ColumnSamples &part)
{
    // Strips are processed in parallel, so each has its own cache rather than sharing one under a
    // lock.
    ChromaCache chromaCache;
    // Sets the size as well as the zeros; the vector is empty until here.
    part.counts.fill(0, part.last - part.first);
    int *counts = part.counts.data();
    Members &sums = part.sums;
    visitSamples(image, part, chromaCache, [counts, &sums](int k, QRgb rgb) {
        ++counts[k];
        sums.add(rgb);
    });
}

// Needs the counts from countSamples and the offset that computePalette derives from them. Both
// visits must accept exactly the same pixels, or a column would run into the next one's places. As
// the ranges of the strips do not overlap, they write to the shared buffer without a lock.
void writeSamples(const QImage &image, ColumnSamples &part, QRgb *samples)
{
    ChromaCache chromaCache;
    // Each column's next place: after the samples of the columns before it.
    QVector<qsizetype> next(part.counts.size());
    // With an offset of 10 and counts of 3, 0 and 2, the columns start at 10, 13 and 13, and the
    // next strip's offset is 15.
    qsizetype place = part.offset;
    for (int k = 0; k < part.counts.size(); ++k) {
        next[k] = place;
        place += part.counts.at(k);
    }
    qsizetype *cursor = next.data();
    visitSamples(image, part, chromaCache, [samples, cursor](int k, QRgb rgb) {
        samples[cursor[k]++] = rgb;
    });
}

// Icon names hold no slash. A path must not reach QIcon::hasThemeIcon: it makes an icon of the
// file and decodes every image in it whole, ignoring the bound on the pixels read.
bool isThemeIconName(const QVariant &source)
{
    // A QUrl is never taken for an icon name, even without a slash; it goes to the file loader.
    return source.userType() == QMetaType::QString && !source.toString().contains(QLatin1Char('/'));
}

int blendChannel(int target, int source, double w)
{
    // A weight of 0 keeps the target and 1 gives the source. For 100 and 200 with 0.25 the result
    // is 125.
    return qBound(0, int((1 - w) * target + w * source), 255);
}

// Expects the clusters in order of importance. Going from the last to the second, each is folded
// into the first earlier cluster near it, so the more important one survives. A cluster may have
// absorbed later ones before it is folded itself, and nearness is judged by the centroids as
// merged so far.
void mergeNearClusters(QVector<ImageData::Cluster> &clusters)
{
    QVector<bool> removed(clusters.size(), false);
    for (int s = clusters.size() - 1; s > 0; --s) {
        const ImageData::Cluster &source = clusters.at(s);
        for (int t = 0; t < s; ++t) {
            ImageData::Cluster &target = clusters[t];
            if (ImageColors::colorDistance(source.centroid, target.centroid) >= clusterThreshold) {
                continue;
            }
            // The merged centroid is the mean of both, weighted by their shares.
            const double total = target.ratio + source.ratio;
            // Shares of 0.3 for the target and 0.1 for the source give a weight of 0.25. The
            // condition avoids dividing zero by zero.
            const double w = total > 0 ? source.ratio / total : 0.0;
            target.centroid = qRgb(blendChannel(qRed(target.centroid), qRed(source.centroid), w),
                                   blendChannel(qGreen(target.centroid), qGreen(source.centroid), w),
                                   blendChannel(qBlue(target.centroid), qBlue(source.centroid), w));
            target.ratio += source.ratio;
            removed[s] = true;
            break;
        }
    }
    // Removal waits until the merging is over because the loops above work by index. Going
    // backwards keeps the remaining indices in step with `removed`. The first cluster is never
    // marked, so the list does not become empty.
    for (int i = clusters.size() - 1; i >= 0; --i) {
        if (removed.at(i)) {
            clusters.remove(i);
        }
    }
}

QColor contrastFor(const QColor &color, const ImageData &data)
{
    // With so few clusters the contrast is not searched among them but is a fixed light or dark
    // gray. It depends on the dominant colour, which must be set before this is called, and not on
    // `color`.
    if (data.clusters.size() <= 3) {
        return gray(data.dominant) < 120 ? QColor(230, 230, 230) : QColor(20, 20, 20);
    }
    // The inversion turns the hue to the opposite one, and the mirroring below brings the
    // lightness back to about where it was. For (200, 40, 40) with lightness 120, the inverse (55,
    // 215, 215) has 135, which becomes 121.
    QColor inverse(255 - color.red(), 255 - color.green(), 255 - color.blue());
    // Lightness 0 would mirror to 256, one past the end of the range.
    inverse.setHsl(inverse.hslHue(), inverse.hslSaturation(), qMin(256 - inverse.lightness(), 255), 255);

    QRgb closest = 0;
    // Larger than any possible distance, which is at most 9 * 255 * 255 = 585225, so the first
    // cluster is always accepted and `closest` is a real centroid.
    int minimum = 4681800;
    for (const auto &cluster : data.clusters) {
        const int distance = ImageColors::colorDistance(inverse.rgb(), cluster.centroid);
        if (distance < minimum) {
            closest = cluster.centroid;
            minimum = distance;
        }
    }
    QColor contrast(closest);
    if (minimum >= farContrastThreshold) {
        const int l = contrast.lightness();
        // Moves the lightness by 20 away from the middle and stops at the ends: 128 becomes 108,
        // 129 becomes 149 and 10 becomes 0.
        contrast.setHsl(contrast.hslHue(), contrast.hslSaturation(), l <= 128 ? qMax(l - 20, 0) : qMin(l + 20, 255));
    }
    return contrast;
}

void raiseSaturation(QColor &color)
{
    // Hue and value are kept; only the saturation is lifted to one half. More saturated colours
    // pass unchanged.
    if (color.hsvSaturationF() < 0.5) {
        color.setHsvF(color.hsvHueF(), 0.5, color.valueF(), 1);
    }
}

// Steps the lightness until the luminance lies within the bounds, ten steps at most in all.
void fitLuminance(QColor &color, double lower, double upper)
{
    const double h = color.hslHueF();
    const double s = color.hslSaturationF();
    const double l = color.lightnessF();
    int n = 0;
    // Each step is measured from the original lightness, so rounding does not add up. Ten steps
    // shift it by at most 0.3, for example from 0.4 to 0.7; a colour that would need more stays
    // outside the bounds.
    while (ColorUtils::luminance(color) < lower && n < 10) {
        ++n;
        color.setHslF(h, s, qMin(l + 0.03 * n, 1.0), 1);
    }
    while (ColorUtils::luminance(color) > upper && n < 10) {
        ++n;
        color.setHslF(h, s, qMax(l - 0.03 * n, 0.0), 1);
    }
}
}

ImageColors::ImageColors(QObject *parent)
    : QObject(parent)
{
}

ImageColors::~ImageColors() = default;

int ImageColors::colorDistance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // The difference is signed, so the order of the arguments counts for large ones: red 200
    // against 0 gives 3 * 40000 = 120000, while 0 against 200 gives 80000. The largest sum,
    // 585225, fits an int easily.
    if (dr > 127) {
        return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    }
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

ImageData ImageColors::computePalette(const QImage &sourceImage, const QColor &themeBackground, const QColor &themeText)
{
    ImageData data;
    // The empty result has no samples, which hasPalette reads as having no palette.
    if (sourceImage.isNull() || sourceImage.width() == 0) {
        return data;
    }
    // Samples are taken column by column, top to bottom, from one straight-alpha format; strips
    // of columns are read in parallel and joined in order. An opaque image is read as it is: a
    // converted copy would double the memory a large image takes.
    const QImage image = sourceImage.format() == QImage::Format_RGB32 || sourceImage.format() == QImage::Format_ARGB32
        ? sourceImage
        : sourceImage.convertToFormat(QImage::Format_ARGB32);
    QVector<ColumnSamples> parts;
    // An image below 65536 pixels, such as a 128 by 128 grab, is one strip and needs no other
    // thread. Larger ones get two strips per thread.
    const int strips = image.width() * image.height() < parallelBlock ? 1 : qMax(1, QThread::idealThreadCount()) * 2;
    // Rounding up may leave fewer strips than planned: 100 columns in 16 strips give 7 columns
    // each, hence 15 strips, the last with 2.
    const int columnsPerStrip = (image.width() + strips - 1) / strips;
    for (int first = 0; first < image.width(); first += columnsPerStrip) {
        parts.append({first, qMin(image.width(), first + columnsPerStrip), {}, 0, {}});
    }
    const auto eachPart = [&parts](auto work) {
        if (parts.size() == 1) {
            work(parts.first());
        } else {
            QtConcurrent::blockingMap(parts, work);
        }
    };
    eachPart([&image](ColumnSamples &part) {
        countSamples(image, part);
    });
    Members sums;
    qsizetype total = 0;
    // Runs between the two visits: the offsets are running totals of the counts, so all strips
    // have to be counted before any is written.
    for (ColumnSamples &part : parts) {
        part.offset = total;
        total += part.sums.count;
        sums.add(part.sums);
    }
    data.samples.resize(int(total));
    // The pointer is taken once, before the threads start, so that they write to the buffer
    // without touching the vector itself.
    QRgb *samples = data.samples.data();
    eachPart([&image, samples](ColumnSamples &part) {
        writeSamples(image, part, samples);
    });
    if (data.samples.isEmpty()) {
        return data;
    }

    QVector<WorkCluster> clusters;
    assignAll(data.samples, clusters);
    const qint64 count = data.samples.size();
    data.average = QColor(sums.mean());

    // New clusters can appear in a round, when a centroid has moved away from samples it used to
    // hold.
    for (int round = 0; round < refinementRounds; ++round) {
        // Each round starts every cluster from its centroid as its only member.
        for (auto &cluster : clusters) {
            // Centroid and share are taken from the previous pass and must be read before the
            // members are reset. From the second round on the count includes the centroid added
            // below, so the shares can add up to slightly more than 1.
            cluster.centroid = cluster.members.mean();
            cluster.ratio = double(cluster.members.count) / count;
            cluster.members = Members();
            cluster.members.add(cluster.centroid);
        }
        assignAll(data.samples, clusters);
    }
    data.clusters.reserve(clusters.size());
    for (const WorkCluster &cluster : qAsConst(clusters)) {
        ImageData::Cluster result;
        result.centroid = cluster.centroid;
        result.ratio = cluster.ratio;
        data.clusters.append(result);
    }

    // Share times chroma lets a small vivid cluster precede a large dull one: 0.2 * 60 = 12 beats
    // 0.5 * 20 = 10. This order decides which cluster absorbs others and which becomes dominant.
    // The sort is stable, so ties keep their order and equal input gives equal output.
    std::stable_sort(data.clusters.begin(), data.clusters.end(), [](const ImageData::Cluster &a, const ImageData::Cluster &b) {
        return a.ratio * ColorUtils::chroma(QColor(a.centroid)) > b.ratio * ColorUtils::chroma(QColor(b.centroid));
    });
    mergeNearClusters(data.clusters);

    data.highlight = QColor();
    // Set ahead of the loop because contrastFor already reads it for the first entry.
    data.dominant = QColor(data.clusters.first().centroid);
    // Both start at the opposite extreme, so that the first colour that is darker or lighter
    // replaces them.
    data.closestToBlack = Qt::white;
    data.closestToWhite = Qt::black;
    data.palette.clear();

    bool first = true;
    for (const auto &cluster : qAsConst(data.clusters)) {
        const QColor color(cluster.centroid);
        const QColor contrast = contrastFor(color, data);
        QVariantMap entry;
        entry.insert(QStringLiteral("color"), color);
        entry.insert(QStringLiteral("ratio"), cluster.ratio);
        entry.insert(QStringLiteral("contrastColor"), contrast);
        if (first) {
            data.dominantContrast = contrast;
            data.dominant = color;
            first = false;
        }
        if (!data.highlight.isValid() || ColorUtils::chroma(color) > ColorUtils::chroma(data.highlight)) {
            data.highlight = color;
        }
        if (gray(data.closestToWhite) < gray(color)) {
            data.closestToWhite = color;
        }
        if (gray(color) < gray(data.closestToBlack)) {
            data.closestToBlack = color;
        }
        data.palette.append(entry);
    }

    // Comes last because only dominant, highlight and average are adjusted. The palette entries,
    // the contrast colours and the two extremes keep the values found in the image.
    adjustForTheme(data, themeBackground, themeText);
    return data;
}

void ImageColors::adjustForTheme(ImageData &data, const QColor &themeBackground, const QColor &themeText)
{
    double lower;
    double upper;
    // Both lower bounds solve the contrast ratio (a + 0.05) / (b + 0.05) for the luminance a. On a
    // darker background the ratio is 3 to the background: a luminance of 0.02 gives 3 * 0.07 -
    // 0.05 = 0.16. On a light one it is 4.5 to the text: black text gives 0.175, with the
    // background's luminance as the upper bound.
    if (gray(themeBackground) < 192) {
        lower = 3 * (ColorUtils::luminance(themeBackground) + 0.05) - 0.05;
        upper = 0.95;
    } else {
        lower = 4.5 * (ColorUtils::luminance(themeText) + 0.05) - 0.05;
        upper = ColorUtils::luminance(themeBackground);
    }
    // Saturation goes first, since changing it also changes the luminance that the second loop
    // fits.
    for (QColor *color : {&data.dominant, &data.highlight, &data.average}) {
        raiseSaturation(*color);
    }
    for (QColor *color : {&data.dominant, &data.highlight, &data.average}) {
        fitLuminance(*color, lower, upper);
    }
}

QVariant ImageColors::source() const
{
    // An item source that has been destroyed must not reach QML as a dangling pointer.
    if (m_sourceIsItem && !m_sourceItem) {
        return QVariant();
    }
    return m_source;
}

void ImageColors::setSource(const QVariant &source)
{
    const int type = source.userType();
    auto item = qobject_cast<QQuickItem *>(source.value<QObject *>());
    const bool isImage = type == QMetaType::QImage || type == QMetaType::QPixmap;
    const bool isName = type == QMetaType::QString || type == QMetaType::QUrl;
    // Anything else (numbers, other objects, undefined) leaves the current source and any
    // pending load alone.
    if (!item && !isImage && type != QMetaType::QIcon && !isName) {
        return;
    }

    // An earlier file still being read must not replace the new source later. Its read may run to
    // the end, but with the connection cut its result is dropped.
    if (m_loadWatcher) {
        m_loadWatcher->disconnect(this);
        m_loadWatcher->cancel();
        m_loadWatcher->deleteLater();
        m_loadWatcher = nullptr;
    }

    bool reset = false;
    if (item) {
        reset = setSourceItem(item);
    } else if (isImage) {
        reset = setSourceImage(source.value<QImage>());
    } else if (type == QMetaType::QIcon) {
        reset = setSourceImage(source.value<QIcon>().pixmap(reducedSize).toImage());
    } else if (isThemeIconName(source) && QIcon::hasThemeIcon(source.toString())) {
        reset = setSourceImage(QIcon::fromTheme(source.toString()).pixmap(reducedSize).toImage());
    } else {
        // The source property changes only when the file has been read, so until then it answers
        // with the previous source.
        loadSourceFile(source);
        return;
    }
    // storeSource runs before announce is entered, so handlers of either signal see the image or
    // item and the source already updated.
    announce(reset, storeSource(source));
}

void ImageColors::announce(bool paletteReset, bool sourceChanged)
{
    // A handler of the reset palette may delete this object before the source is announced.
    QPointer<ImageColors> guard(this);
    if (paletteReset) {
        Q_EMIT paletteChanged();
    }
    if (guard && sourceChanged) {
        // The parameter hides the signal of the same name, hence the explicit `this`.
        Q_EMIT this->sourceChanged();
    }
}

void ImageColors::loadSourceFile(const QVariant &source)
{
    const QString name = source.toString();
    const QUrl url(name);
    const QString path = url.isLocalFile() ? url.toLocalFile() : name;
    auto watcher = new QFutureWatcher<QImage>(this);
    m_loadWatcher = watcher;
    // Connected before the future is set, so that a quick read cannot finish unnoticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, source]() {
        if (watcher != m_loadWatcher) {
            return;
        }
        watcher->deleteLater();
        m_loadWatcher = nullptr;
        // A file that gives no image arrives here as a null one, which clears the palette at once
        // and makes `reset` true.
        const bool reset = setSourceImage(watcher->result());
        announce(reset, storeSource(source));
    });
    // The task captures the path and not the object, which may therefore be destroyed while the
    // read goes on.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [path]() {
        return readSourceImage(path);
    }));
}

QImage ImageColors::readSourceImage(const QString &path)
{
    return IconImageReader::readFile(path, maximumSourcePixels);
}

bool ImageColors::storeSource(const QVariant &source)
{
    // Updated even if the value is unchanged, since source() needs it to tell a destroyed item
    // from a source that never was one.
    m_sourceIsItem = qobject_cast<QQuickItem *>(source.value<QObject *>()) != nullptr;
    if (m_source == source) {
        return false;
    }
    m_source = source;
    return true;
}

bool ImageColors::setSourceItem(QQuickItem *item)
{
    // Setting the same item again does not grab it anew; update() does.
    if (m_sourceItem == item) {
        return false;
    }
    if (m_sourceWindow) {
        m_sourceWindow->disconnect(this);
    }
    if (m_sourceItem) {
        m_sourceItem->disconnect(this);
    }
    m_sourceItem = item;
    const bool reset = refresh();
    connect(item, &QQuickItem::windowChanged, this, &ImageColors::syncSourceWindow);
    // With the item gone source() answers with an invalid value, so the change has to be
    // announced, though only while an item is the stored source.
    connect(item, &QObject::destroyed, this, [this]() {
        if (m_sourceIsItem) {
            Q_EMIT sourceChanged();
        }
    });
    syncSourceWindow();
    return reset;
}

// Follows the item from window to window, so that a change in the current window's visibility
// triggers a new grab. Without a window nothing is connected until windowChanged brings one.
void ImageColors::syncSourceWindow()
{
    if (m_sourceWindow) {
        m_sourceWindow->disconnect(this);
    }
    m_sourceWindow = m_sourceItem ? m_sourceItem->window() : nullptr;
    if (m_sourceWindow) {
        connect(m_sourceWindow, &QWindow::visibleChanged, this, &ImageColors::update);
    }
}

bool ImageColors::setSourceImage(const QImage &image)
{
    if (m_sourceWindow) {
        m_sourceWindow->disconnect(this);
    }
    if (m_sourceItem) {
        m_sourceItem->disconnect(this);
    }
    // A grab still under way would otherwise overwrite the new image when it is ready. Clearing
    // the item matters as well, because refresh prefers an item to an image.
    dropGrab();
    m_sourceItem = nullptr;
    m_sourceImage = image;
    return refresh();
}

void ImageColors::dropGrab()
{
    if (m_grab) {
        m_grab->disconnect(this);
        m_grab.clear();
    }
}

// Announces only a palette that was cleared on the spot. One computed in the background is
// announced when its job finishes.
void ImageColors::update()
{
    if (refresh()) {
        Q_EMIT paletteChanged();
    }
}

// Returns true only if the palette was emptied here. In the other cases the old palette stays in
// place until a grab and its job, or the job alone, have finished.
bool ImageColors::refresh()
{
    if (m_paletteWatcher) {
        m_paletteWatcher->disconnect(this);
        m_paletteWatcher->cancel();
        m_paletteWatcher->deleteLater();
        m_paletteWatcher = nullptr;
    }

    if (m_sourceItem) {
        dropGrab();
        m_grab = m_sourceItem->grabToImage(reducedSize);
        // The grab can fail to start, for instance when the item is in no window. The current
        // palette is then kept, and the connections made by setSourceItem allow a later attempt.
        if (m_grab) {
            connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this]() {
                m_sourceImage = m_grab->image();
                m_grab.clear();
                startPaletteJob();
            });
        }
        return false;
    }
    if (m_sourceImage.isNull()) {
        m_data = ImageData();
        return true;
    }
    startPaletteJob();
    return false;
}

void ImageColors::startPaletteJob()
{
    // Image and theme colours are collected on this thread and passed by value, so the job never
    // touches this object or the theme.
    const QImage image = m_sourceImage;
    const QColor background = themeColor(&Theme::backgroundColor);
    const QColor text = themeColor(&Theme::textColor);
    auto watcher = new QFutureWatcher<ImageData>(this);
    m_paletteWatcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher]() {
        // Only the latest job may deliver; refresh clears or replaces the watcher when a newer one
        // takes over.
        if (watcher != m_paletteWatcher) {
            return;
        }
        m_data = watcher->result();
        watcher->deleteLater();
        m_paletteWatcher = nullptr;
        Q_EMIT paletteChanged();
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [image, background, text]() {
        return computePalette(image, background, text);
    }));
}

bool ImageColors::hasPalette() const
{
    // The samples decide, not the palette list: an image without any colourful pixel counts as
    // having no palette.
    return !m_data.samples.isEmpty();
}

Theme *ImageColors::theme() const
{
    // The last argument creates the attached theme object if there is none yet, which is why the
    // const has to be cast away.
    return qobject_cast<Theme *>(qmlAttachedPropertiesObject<Theme>(const_cast<ImageColors *>(this), true));
}

QColor ImageColors::themeColor(QColor (Theme::*role)() const) const
{
    const Theme *t = theme();
    // Without a theme the colour is invalid.
    return t ? (t->*role)() : QColor();
}

QColor ImageColors::closestToWhiteRule() const
{
    // A lightest colour that is still too dark, say with gray 150, is replaced by a fixed light
    // gray. The rule for black mirrors this with a limit of 80.
    return gray(m_data.closestToWhite) < 200 ? QColor(230, 230, 230) : m_data.closestToWhite;
}

QColor ImageColors::closestToBlackRule() const
{
    return gray(m_data.closestToBlack) > 80 ? QColor(20, 20, 20) : m_data.closestToBlack;
}

QVariantList ImageColors::palette() const
{
    return hasPalette() ? m_data.palette : m_fallbackPalette;
}

ColorUtils::Brightness ImageColors::paletteBrightness() const
{
    if (!hasPalette()) {
        return m_fallbackPaletteBrightness;
    }
    // Uses the dominant colour after its adjustment to the theme, so the theme can influence
    // whether the palette counts as light.
    return gray(m_data.dominant) < 128 ? ColorUtils::Dark : ColorUtils::Light;
}

QColor ImageColors::average() const
{
    if (hasPalette()) {
        return m_data.average;
    }
    // An invalid fallback means that none was set, and the theme's colour steps in. The getters
    // below follow the same order.
    return m_fallbackAverage.isValid() ? m_fallbackAverage : themeColor(&Theme::linkBackgroundColor);
}

QColor ImageColors::dominant() const
{
    if (hasPalette()) {
        return m_data.dominant;
    }
    return m_fallbackDominant.isValid() ? m_fallbackDominant : themeColor(&Theme::linkBackgroundColor);
}

QColor ImageColors::dominantContrast() const
{
    if (hasPalette()) {
        return m_data.dominantContrast;
    }
    return m_fallbackDominantContrasting.isValid() ? m_fallbackDominantContrasting : themeColor(&Theme::linkBackgroundColor);
}

QColor ImageColors::highlight() const
{
    if (hasPalette()) {
        return m_data.highlight;
    }
    return m_fallbackHighlight.isValid() ? m_fallbackHighlight : themeColor(&Theme::linkColor);
}

QColor ImageColors::foreground() const
{
    if (hasPalette()) {
        // Foreground and background take opposite ends from the same test: a dominant gray of 180
        // counts as light and gives a dark foreground on a light background.
        return paletteBrightness() == ColorUtils::Light ? closestToBlackRule() : closestToWhiteRule();
    }
    return m_fallbackForeground.isValid() ? m_fallbackForeground : themeColor(&Theme::textColor);
}

QColor ImageColors::background() const
{
    if (hasPalette()) {
        return paletteBrightness() == ColorUtils::Light ? closestToWhiteRule() : closestToBlackRule();
    }
    return m_fallbackBackground.isValid() ? m_fallbackBackground : themeColor(&Theme::backgroundColor);
}

QColor ImageColors::closestToWhite() const
{
    return hasPalette() ? closestToWhiteRule() : QColor(Qt::white);
}

QColor ImageColors::closestToBlack() const
{
    return hasPalette() ? closestToBlackRule() : QColor(Qt::black);
}

// The comparison keeps a binding that writes the same value again from emitting a signal. The
// member is set before the signal, so handlers read the new value.
#define LUMORANA_FALLBACK_SETTER(Setter, Type, member, signal)                                                         \
    void ImageColors::Setter(Type value)                                                                               \
    {                                                                                                                  \
        if (member == value) {                                                                                         \
            return;                                                                                                    \
        }                                                                                                              \
        member = value;                                                                                                \
        Q_EMIT signal();                                                                                               \
    }

LUMORANA_FALLBACK_SETTER(setFallbackPalette, const QVariantList &, m_fallbackPalette, fallbackPaletteChanged)
LUMORANA_FALLBACK_SETTER(setFallbackPaletteBrightness, ColorUtils::Brightness, m_fallbackPaletteBrightness, fallbackPaletteBrightnessChanged)
LUMORANA_FALLBACK_SETTER(setFallbackAverage, const QColor &, m_fallbackAverage, fallbackAverageChanged)
LUMORANA_FALLBACK_SETTER(setFallbackDominant, const QColor &, m_fallbackDominant, fallbackDominantChanged)
LUMORANA_FALLBACK_SETTER(setFallbackDominantContrasting, const QColor &, m_fallbackDominantContrasting, fallbackDominantContrastingChanged)
LUMORANA_FALLBACK_SETTER(setFallbackHighlight, const QColor &, m_fallbackHighlight, fallbackHighlightChanged)
LUMORANA_FALLBACK_SETTER(setFallbackForeground, const QColor &, m_fallbackForeground, fallbackForegroundChanged)
LUMORANA_FALLBACK_SETTER(setFallbackBackground, const QColor &, m_fallbackBackground, fallbackBackgroundChanged)

#undef LUMORANA_FALLBACK_SETTER
