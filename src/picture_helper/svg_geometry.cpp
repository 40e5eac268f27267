/*
 * Turns converted SVG text into drawing geometry: polylines made of vertices, and markers given as
 * centre points. A QXmlStreamReader walks the elements while a stack keeps the composed transform
 * of each open element. Each shape element becomes one or more Figures, which are mapped through
 * that transform into the SVG's user units. After the walk, each figure is sorted: a circle or
 * ellipse becomes a marker; a closed, small, roundish figure becomes a marker at centreOf its
 * vertices; any other figure with two or more vertices becomes a polyline. The small test measures
 * against the outermost svg element's viewBox or width and height.
 */
#include "picture_helper/svg_geometry.h"

#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace picture_helper {

namespace {

using core::digitiser::DrawingGeometry;
using core::digitiser::PicturePoint;

// x' = a x + c y + e, y' = b x + d y + f, as SVG writes matrix(a b c d e f).
struct Affine
{
    // The defaults are the identity, so a default Affine leaves points unchanged.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    PicturePoint map(PicturePoint p) const
    {
        return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
    }
    // Composes the two: the result applies this transform first and outer second. Example:
    // translate(5,0).then(scale 2) gives a=2, e=2·5=10, so (1,0) maps to 2·1+10=12, which is the
    // same as (1,0)→(6,0)→(12,0).
    Affine then(const Affine &outer) const
    {
        return {outer.a * a + outer.c * b,           outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,           outer.b * c + outer.d * d,
                outer.a * e + outer.c * f + outer.e, outer.b * e + outer.d * f + outer.f};
    }
};

// The numbers of an attribute: "1,2 3e-1 -4" -> 1 2 0.3 -4. Stops at anything else.
class NumberScanner
{
public:
    explicit NumberScanner(QStringView text) : m_text(text) {}

    // Reads an optional sign, then digits and dots, then an exponent only when a digit follows the
    // e and its sign. For "2e" only the 2 is taken. A text such as "1.2.3" is consumed whole but
    // gives no number, which ends the caller's loop.
    std::optional<double> next()
    {
        skipSeparators();
        const qsizetype start = m_at;
        if (m_at < m_text.size() && (m_text[m_at] == u'-' || m_text[m_at] == u'+'))
            ++m_at;
        bool digits = false;
        while (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.')) {
            digits = true;
            ++m_at;
        }
        if (digits && m_at < m_text.size() && (m_text[m_at] == u'e' || m_text[m_at] == u'E')) {
            qsizetype exponent = m_at + 1;
            if (exponent < m_text.size() && (m_text[exponent] == u'-' || m_text[exponent] == u'+'))
                ++exponent;
            if (exponent < m_text.size() && m_text[exponent].isDigit()) {
                m_at = exponent;
                while (m_at < m_text.size() && m_text[m_at].isDigit())
                    ++m_at;
            }
        }
        // Rewinds past a lone sign, so a following letter can still be read by command().
        if (!digits) {
            m_at = start;
            return std::nullopt;
        }
        bool ok = false;
        const double value = m_text.sliced(start, m_at - start).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
    // The command letter of a path, if one stands next.
    std::optional<QChar> command()
    {
        skipSeparators();
        if (m_at < m_text.size() && m_text[m_at].isLetter())
            return m_text[m_at++];
        return std::nullopt;
    }
    bool atEnd()
    {
        skipSeparators();
        return m_at >= m_text.size();
    }

private:
    // Commas and whitespace both separate numbers, so "1,2 3" yields three numbers.
    void skipSeparators()
    {
        while (m_at < m_text.size() && (m_text[m_at].isSpace() || m_text[m_at] == u','))
            ++m_at;
    }
    QStringView m_text;
    qsizetype m_at = 0;
};

// Each name(numbers) group becomes one step. An unknown name or a wrong count of numbers gives an
// identity step, and the first group with no closing parenthesis ends the parse. Example:
// "translate(10) scale(2)" maps (1,0) to (2,0) and then to (12,0).
Affine parseTransform(QStringView text)
{
    Affine result;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u'(', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u')', open);
        if (open < 0 || close < 0)
            break;
        const QString name = text.sliced(at, open - at).trimmed().toString();
        NumberScanner numbers(text.sliced(open + 1, close - open - 1));
        std::vector<double> v;
        while (const std::optional<double> n = numbers.next())
            v.push_back(*n);
        Affine step;
        if (name == u"matrix" && v.size() == 6)
            step = {v[0], v[1], v[2], v[3], v[4], v[5]};
        else if (name == u"translate" && !v.empty())
            step = {1, 0, 0, 1, v[0], v.size() > 1 ? v[1] : 0.0};
        else if (name == u"scale" && !v.empty())
            step = {v[0], 0, 0, v.size() > 1 ? v[1] : v[0], 0, 0};
        else if (name == u"rotate" && !v.empty()) {
            // Degrees to radians. Only the angle is used, so the rotation is always about the
            // origin and any centre numbers are ignored.
            const double r = v[0] * M_PI / 180.0;
            step = {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
        }
        // Later transforms of the list act first (they are nearer the element).
        result = step.then(result);
        at = close + 1;
    }
    return result;
}

// One figure of an element: its vertices (the ends of its segments and curves), whether it is
// closed, and, for a circle or an ellipse, its centre.
struct Figure
{
    std::vector<PicturePoint> vertices;
    bool closed = false;
    // Set only for circles and ellipses; such a figure always becomes a marker, whatever its size.
    std::optional<PicturePoint> centre;
};

// Keeps only the end point of each segment; control points and arc parameters are read and
// dropped. A command letter stays in force for repeated coordinate groups, and the first
// incomplete or unknown command ends the path. Example: "M0 0 10 0 10 10z" gives one closed figure
// with vertices (0,0), (10,0) and (10,10).
std::vector<Figure> pathFigures(QStringView d)
{
    std::vector<Figure> figures;
    NumberScanner scanner(d);
    QChar command = u'M';
    PicturePoint current, start;
    // Opens a figure when the path draws before any moveto, so the first point is not lost.
    const auto add = [&](PicturePoint p) {
        if (figures.empty())
            figures.emplace_back();
        figures.back().vertices.push_back(p);
        current = p;
    };
    while (!scanner.atEnd()) {
        if (const std::optional<QChar> next = scanner.command())
            command = *next;
        const bool relative = command.isLower();
        const QChar upper = command.toUpper();
        // Taken before any point is read, so every point of a relative curve counts from the
        // segment's start.
        const PicturePoint base = relative ? current : PicturePoint{};
        const auto point = [&]() -> std::optional<PicturePoint> {
            const std::optional<double> x = scanner.next();
            const std::optional<double> y = x ? scanner.next() : std::nullopt;
            if (!y)
                return std::nullopt;
            return PicturePoint{base.x + *x, base.y + *y};
        };
        if (upper == u'Z') {
            if (!figures.empty())
                figures.back().closed = true;
            // After a close, relative coordinates count from the subpath's start.
            current = start;
            continue;  // a command of its own with no numbers
        }
        std::optional<PicturePoint> end;
        int controls = 0;  // control points before the end point
        if (upper == u'M' || upper == u'L' || upper == u'T')
            controls = 0;
        else if (upper == u'S' || upper == u'Q')
            controls = 1;
        else if (upper == u'C')
            controls = 2;
        if (upper == u'H' || upper == u'V') {
            const std::optional<double> n = scanner.next();
            if (!n)
                break;
            end = upper == u'H' ? PicturePoint{(relative ? current.x : 0.0) + *n, current.y}
                                : PicturePoint{current.x, (relative ? current.y : 0.0) + *n};
        } else if (upper == u'A') {
            // An arc has radii, rotation and two flags before its end point. If fewer than five
            // numbers are present, the path ends.
            std::optional<double> skip;
            for (int i = 0; i < 5; ++i)
                skip = scanner.next();
            if (!skip)
                break;
            end = point();
        } else if (upper == u'M' || upper == u'L' || upper == u'T' || upper == u'S' ||
                   upper == u'Q' || upper == u'C') {
            bool complete = true;
            for (int i = 0; i < controls && complete; ++i)
                complete = point().has_value();
            end = complete ? point() : std::nullopt;
        } else {
            break;  // not a path command: the rest is not read
        }
        if (!end)
            break;
        if (upper == u'M') {
            figures.emplace_back();
            start = *end;
            add(*end);
            // Coordinate pairs that follow a moveto are lines, relative or absolute as the moveto
            // was.
            command = relative ? QChar(u'l') : QChar(u'L');  // further pairs are lines
        } else {
            add(*end);
        }
    }
    return figures;
}

// Takes x,y pairs; a trailing odd number is dropped.
std::vector<PicturePoint> pointList(QStringView text)
{
    std::vector<PicturePoint> points;
    NumberScanner scanner(text);
    while (const std::optional<double> x = scanner.next()) {
        const std::optional<double> y = scanner.next();
        if (!y)
            break;
        points.push_back({*x, *y});
    }
    return points;
}

// A missing, unreadable or infinite attribute counts as 0.
double attribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// The centre of a closed figure from its outermost vertices: the mean x of the topmost and of
// the bottommost ones, the mean y of the leftmost and of the rightmost.
PicturePoint centreOf(const std::vector<PicturePoint> &vertices)
{
    // The bounding box of the vertices; it is never empty here, because the caller passes at least
    // three vertices.
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const PicturePoint &p : vertices) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // A tolerance of a millionth of the larger side, so vertices that are extreme only within
    // rounding still count.
    const double hair = std::max(right - left, bottom - top) * 1e-6;
    const auto meanWhere = [&](auto selects, auto coordinate) {
        double sum = 0.0;
        int count = 0;
        for (const PicturePoint &p : vertices) {
            if (selects(p)) {
                sum += coordinate(p);
                ++count;
            }
        }
        // The count is never zero, because the vertex that sets each extreme matches its own test.
        return sum / count;
    };
    const auto x = [](const PicturePoint &p) { return p.x; };
    const auto y = [](const PicturePoint &p) { return p.y; };
    const double topX = meanWhere([&](const PicturePoint &p) { return p.y <= top + hair; }, x);
    const double bottomX =
        meanWhere([&](const PicturePoint &p) { return p.y >= bottom - hair; }, x);
    const double leftY = meanWhere([&](const PicturePoint &p) { return p.x <= left + hair; }, y);
    const double rightY = meanWhere([&](const PicturePoint &p) { return p.x >= right - hair; }, y);
    // Example: the square (0,0),(2,0),(2,2),(0,2) has a mean top x of 1, a mean bottom x of 1, a
    // mean left y of 1 and a mean right y of 1, so its centre is (1,1).
    return {(topX + bottomX) / 2.0, (leftY + rightY) / 2.0};
}

}  // namespace

DrawingGeometry svgGeometry(const QByteArray &svg)
{
    QXmlStreamReader reader(svg);
    // Starts with the identity. Each start element pushes its own composed transform and each end
    // element pops it, so back() is always the parent's transform.
    std::vector<Affine> transforms{Affine{}};
    std::vector<Figure> figures;
    double drawingWidth = 0.0, drawingHeight = 0.0;
    qsizetype vertexCount = 0;
    // The limit is checked between elements, so the last element read may carry the count past it.
    while (!reader.atEnd() && vertexCount <= kMostVertices) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            transforms.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        Affine transform = transforms.back();
        if (attributes.hasAttribute(QLatin1StringView("transform")))
            transform =
                parseTransform(attributes.value(QLatin1StringView("transform"))).then(transform);
        transforms.push_back(transform);
        const QStringView name = reader.name();
        std::vector<Figure> found;
        // A stack size of two means the outermost element, so a nested svg does not change the
        // drawing size.
        if (name == u"svg" && transforms.size() == 2) {
            // The drawing's size in user units: the viewBox's, else the width and height
            // without their unit.
            NumberScanner viewBox(attributes.value(QLatin1StringView("viewBox")));
            std::vector<double> box;
            while (const std::optional<double> n = viewBox.next())
                box.push_back(*n);
            if (box.size() == 4) {
                // The third and fourth viewBox numbers are its width and height.
                drawingWidth = box[2];
                drawingHeight = box[3];
            } else {
                drawingWidth = NumberScanner(attributes.value(QLatin1StringView("width")))
                                   .next()
                                   .value_or(0.0);
                drawingHeight = NumberScanner(attributes.value(QLatin1StringView("height")))
                                    .next()
                                    .value_or(0.0);
            }
        } else if (name == u"polyline" || name == u"polygon") {
            Figure figure;
            figure.vertices = pointList(attributes.value(QLatin1StringView("points")));
            figure.closed = name == u"polygon";
            found.push_back(std::move(figure));
        } else if (name == u"line") {
            // A line is two vertices and is open.
            found.push_back({{{attribute(attributes, QLatin1StringView("x1")),
                               attribute(attributes, QLatin1StringView("y1"))},
                              {attribute(attributes, QLatin1StringView("x2")),
                               attribute(attributes, QLatin1StringView("y2"))}},
                             false,
                             std::nullopt});
        } else if (name == u"path") {
            found = pathFigures(attributes.value(QLatin1StringView("d")));
        } else if (name == u"circle" || name == u"ellipse") {
            const PicturePoint centre{attribute(attributes, QLatin1StringView("cx")),
                                      attribute(attributes, QLatin1StringView("cy"))};
            // A circle or ellipse is recorded as a single vertex at its centre; its radii are not
            // read.
            found.push_back({{centre}, true, centre});
        } else if (name == u"rect") {
            const double x = attribute(attributes, QLatin1StringView("x"));
            const double y = attribute(attributes, QLatin1StringView("y"));
            const double w = attribute(attributes, QLatin1StringView("width"));
            const double h = attribute(attributes, QLatin1StringView("height"));
            // The four corners in order, closed; rounded corners are ignored.
            found.push_back({{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true, std::nullopt});
        }
        for (Figure &figure : found) {
            for (PicturePoint &p : figure.vertices)
                p = transform.map(p);
            if (figure.centre)
                figure.centre = transform.map(*figure.centre);
            vertexCount += qsizetype(figure.vertices.size());
            figures.push_back(std::move(figure));
        }
    }

    // A marker is small against the drawing: a fifteenth of its smaller side at most.
    const double drawingSide = std::min(drawingWidth, drawingHeight);
    DrawingGeometry geometry;
    for (Figure &figure : figures) {
        if (figure.centre) {
            geometry.markers.push_back(*figure.centre);
            continue;
        }
        // A closed figure repeats its first vertex at its end; once is enough.
        if (figure.closed && figure.vertices.size() > 1 &&
            figure.vertices.front().x == figure.vertices.back().x &&
            figure.vertices.front().y == figure.vertices.back().y)
            figure.vertices.pop_back();
        // An element with no readable points, such as an empty points attribute, yields nothing.
        if (figure.vertices.empty())
            continue;
        double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (const PicturePoint &p : figure.vertices) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        const double width = right - left;
        const double height = bottom - top;
        // Example: in a 300×150 drawing the limit is 150/15=10, so an 8×5 figure is small.
        const bool small = drawingSide > 0.0 && std::max(width, height) <= drawingSide / 15.0;
        // Roundish means neither side exceeds twice the other: 8×5 passes, 10×3 does not.
        const bool roundish = width <= 2.0 * height && height <= 2.0 * width;
        // Three or more vertices remain after the repeated last vertex is removed, so a closed
        // two-point figure stays a polyline.
        if (figure.closed && figure.vertices.size() >= 3 && small && roundish) {
            geometry.markers.push_back(centreOf(figure.vertices));
        } else if (figure.vertices.size() >= 2) {
            geometry.polylines.push_back(std::move(figure.vertices));
        }
    }
    return geometry;
}

}  // namespace picture_helper
