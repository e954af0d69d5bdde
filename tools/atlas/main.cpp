/*
 * Builds the art from the command line: reads a manifest, renders all its recipes and writes
 * either one PNG for each or a packed sheet with its XML. Every Failure from the steps below ends
 * up in main, which prints it after the manifest's path and returns a failing exit code.
 */
#include "atlas/Failure.h"
#include "atlas/Files.h"
#include "atlas/Manifest.h"
#include "atlas/Sheet.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>

#include <iostream>

using namespace Qt::StringLiterals;
using namespace atlas;

namespace {

void loadFonts(const QStringList& paths)
{
    for (const auto& path : paths) {
        if (QFontDatabase::addApplicationFont(path) < 0)
            throw Failure(u"cannot load the font %1"_s.arg(path));
    }
}

Settings parseSettings(const QStringList& pairs)
{
    Settings settings;
    // Splits at the first equals sign, as the manifest does; a name given twice keeps its last
    // value.
    for (const auto& pair : pairs)
        settings.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return settings;
}

std::vector<Picture> renderAll(const QFileInfo& manifest, const Settings& given)
{
    // Paths in the recipes start at the manifest's folder, not at the working directory. One
    // renderer serves all the recipes, so the icon font is loaded once.
    Renderer renderer(manifest.dir());
    std::vector<Picture> pictures;
    for (const auto& recipe : parseManifest(readText(manifest.filePath()), given))
        pictures.push_back(renderer.render(recipe));
    return pictures;
}

void writeSheet(const Sheet& sheet, const QString& stem)
{
    writePng(stem + u".png"_s, sheet.image());
    writeText(stem + u".xml"_s, sheet.description());
}

void build(const QCommandLineParser& options)
{
    const QFileInfo manifest(options.positionalArguments().at(0));
    const QDir folder(options.positionalArguments().at(1));
    // The fonts have to be registered before rendering, or text in the drawings could not use
    // them.
    loadFonts(options.values(u"font"_s));
    // Everything is rendered before the first file is written, so a recipe that fails leaves the
    // output folder untouched.
    const auto pictures = renderAll(manifest, parseSettings(options.values(u"set"_s)));
    // A width that is not a number becomes 0, and the packer then refuses the first picture as too
    // wide.
    if (options.isSet(u"pack"_s))
        return writeSheet(Sheet(pictures, options.value(u"pack"_s).toInt()),
                          folder.filePath(manifest.baseName()));
    // The key is the whole file name; no extension is added to it.
    for (const auto& picture : pictures)
        writePng(folder.filePath(picture.key), picture.image);
}

} // namespace

int main(int argc, char** argv)
{
    // The same pixels on every machine, whatever its desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // These settings must come before the application object, which reads them as it is
    // constructed.
    qputenv("QT_QPA_PLATFORMTHEME", "");
    QGuiApplication::setDesktopSettingsAware(false);
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription(
        u"Renders the pictures of a manifest, each to a file named by its key."_s);
    options.addHelpOption();
    options.addPositionalArgument(u"manifest"_s, u"The list of pictures."_s);
    options.addPositionalArgument(u"folder"_s, u"Where to write."_s);
    options.addOptions({
        {u"pack"_s, u"Write one sheet and its description instead, named after the manifest."_s, u"width"_s},
        {u"font"_s, u"A font for the text in the drawings."_s, u"file"_s},
        {u"set"_s, u"A setting for every picture."_s, u"name=value"_s},
    });
    options.process(application);
    // Both process, for bad options, and showHelp end the program, so from here on the two
    // arguments are there.
    if (options.positionalArguments().size() != 2)
        options.showHelp(EXIT_FAILURE);

    try {
        build(options);
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        std::cerr << qPrintable(options.positionalArguments().at(0)) << ": " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
