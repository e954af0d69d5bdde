#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace atlas {

using Settings = QHash<QString, QString>;

/// How one picture is made: the settings that hold for one name of a manifest. A value may refer to
/// another setting as `${setting}`; asking for a setting that is not there throws a Failure.
class Recipe {
public:
    explicit Recipe(Settings settings);

    QString key() const;
    bool has(const QString& setting) const { return _settings.contains(setting); }
    QString text(const QString& setting) const;
    /// Exactly `count` whole numbers, written with commas between them.
    QList<int> numbers(const QString& setting, int count) const;
    int number(const QString& setting) const { return numbers(setting, 1).first(); }

    /// `text` with every `${setting}` replaced by its value.
    QString expand(const QString& text) const { return expand(text, 0); }
    /// This recipe with some settings added or replaced.
    Recipe with(const Settings& changes) const;

private:
    QString expand(const QString& text, int depth) const;
    QString unexpanded(const QString& setting) const;

    Settings _settings;
};

} // namespace atlas
