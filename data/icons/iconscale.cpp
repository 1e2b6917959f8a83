// iconscale IN SIZE OUT: writes the square icon IN at SIZE x SIZE pixels.
//
// The wizard's icon is drawn at 64 x 64 in flat colours with hard edges.
// Smaller sizes are filtered, so that thin lines blend instead of vanishing;
// larger ones must be whole multiples and repeat each pixel, so that the
// edges stay sharp instead of blurring.

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconscale IN SIZE OUT\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);

    QImage image(in);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "iconscale: %s is not a square image\n", argv[1]);
        return 1;
    }
    const int source = image.width();
    if (!ok || size < 1 || (size > source && size % source != 0)) {
        std::fprintf(stderr, "iconscale: %s: a size up to %d, or a multiple of it\n", argv[2], source);
        return 2;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (size != source)
        image = image.scaled(size, size, Qt::IgnoreAspectRatio,
                             size < source ? Qt::SmoothTransformation : Qt::FastTransformation);
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "iconscale: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
