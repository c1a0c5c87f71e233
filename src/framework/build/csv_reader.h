#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// The localisation tools' own comma-separated format: a quote is doubled, and a comma inside a field is put in quotes.
class CSVReader {
public:
    /// Indexed [field][row], with one spare column and one spare row.
    using Grid = std::vector<std::vector<std::optional<std::string>>>;

    static constexpr const char* COMMENT_KEY = "[@comment]";

    static std::vector<std::string> SplitCsvGridByRows(const std::string& csvText);
    static std::vector<std::string> SplitCsvLine(const std::string& line);
    static Grid SplitCsvGrid(const std::string& csvText);
    /// The text, made safe to be one field.
    static std::string GetJsonStringWithCsvFormat(const std::string& json);

    /// Both write the values as they are, and throw `IoError` when they cannot.
    static void SaveCSV(const OrderedMap<std::string, std::string>& keysData,
                        const std::string& path = "Assets/Resources/Texts/Localisation/KeysData.csv");
    static void SaveLineToCSV(const std::string& key, const std::string& value, const std::string& fileName);

    static void DebugOutputGrid(const Grid& grid);
};

}  // namespace Modules::General
