// Build tool: renders an SVG drawing into PNG files, the first at the
// drawing's own size, an optional second at twice that size for high-density
// screens.
//
//     SvgToPng <input.svg> <output.png> [<output@2x.png>]

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool Render(QSvgRenderer& renderer, int scale, const QString& output)
{
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (image.save(output, "PNG"))
        return true;
    std::fprintf(stderr, "SvgToPng: cannot write %s\n", qPrintable(output));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: SvgToPng <input.svg> <output.png> [<output@2x.png>]\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "SvgToPng: cannot read the drawing %s\n", argv[1]);
        return 1;
    }
    for (int scale = 1; scale < argc - 1; ++scale) {
        if (!Render(renderer, scale, QString::fromLocal8Bit(argv[scale + 1])))
            return 1;
    }
    return 0;
}
