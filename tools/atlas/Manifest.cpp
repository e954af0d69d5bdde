/*
 * Turns a manifest's text into recipes, row by row. Rows of settings alone change the common
 * settings for what follows, a bracketed row starts a section, and a row with names gives a recipe
 * for each name or, if it is animated, for each frame. A line's own settings win over the
 * section's, and those over the common ones.
 */
#include "atlas/Manifest.h"

#include "atlas/Failure.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace atlas {
namespace {

struct Line {
    QStringList names;
    Settings settings;
};

Line parseLine(const QString& text)
{
    Line line;
    for (const auto& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // Only the first equals sign divides, so "a=b=c" sets a to "b=c".
        if (word.contains(u'='))
            line.settings.insert(word.section(u'=', 0, 0), word.section(u'=', 1));
        else
            line.names.append(word);
    }
    return line;
}

/// The numbers in the keys are equally wide, so that the frames sort in the order in which they play.
void appendFrames(std::vector<Recipe>& recipes, const Recipe& animation)
{
    const int count = animation.number(u"frames"_s);
    // With turn=360 and frames=12 the step is 30 and the last angle 330, since 360 would repeat
    // the first frame. The keys end in 00 to 11.
    const double step = double(animation.number(u"turn"_s)) / count;
    const int digits = int(QString::number(count).size());
    for (int i = 0; i < count; ++i) {
        recipes.push_back(animation.with({
            {u"key"_s, animation.key() + QString::number(i).rightJustified(digits, u'0')},
            {u"angle"_s, QString::number(i * step)},
        }));
    }
}

void appendLine(std::vector<Recipe>& recipes, const Recipe& section, const Line& line)
{
    for (const auto& name : line.names) {
        // The name goes in last, so no setting called "name" can replace it, and values may refer
        // to it.
        const auto recipe = section.with(line.settings).with({{u"name"_s, name}});
        if (recipe.has(u"frames"_s))
            appendFrames(recipes, recipe);
        else
            recipes.push_back(recipe);
    }
}

void checkKeysAreUnique(const std::vector<Recipe>& recipes)
{
    QSet<QString> seen;
    for (const auto& recipe : recipes) {
        if (seen.contains(recipe.key()))
            throw Failure(u"%1: listed twice"_s.arg(recipe.key()));
        seen.insert(recipe.key());
    }
}

} // namespace

std::vector<Recipe> parseManifest(const QString& text, const Settings& given)
{
    std::vector<Recipe> recipes;
    Recipe common(given);
    Settings section;
    for (const auto& untidy : text.split(u'\n')) {
        const auto row = untidy.simplified();
        if (row.startsWith(u'#'))
            continue;
        // A new header replaces the whole previous section, while the common settings stay.
        if (row.startsWith(u'[') && row.endsWith(u']'))
            section = parseLine(row.sliced(1, row.size() - 2)).settings;
        else if (const auto line = parseLine(row); line.names.isEmpty())
            common = common.with(line.settings);
        else
            appendLine(recipes, common.with(section), line);
    }
    // Checked once the frames are spelled out, so a frame's key that equals another picture's is
    // found too.
    checkKeysAreUnique(recipes);
    return recipes;
}

} // namespace atlas
