/*
 * Splits comma-separated text into rows, fields and a grid, and writes key and value pairs as
 * rows. Reading goes from SplitCsvGrid through SplitCsvGridByRows and then SplitCsvLine for each
 * row. Text for a single field is escaped by GetJsonStringWithCsvFormat, which the writers do not
 * call themselves.
 */
#include "framework/build/csv_reader.h"

#include <fstream>

#include "engine/core/text.h"
#include "framework/logging/custom_debug.h"

namespace Modules::General {

namespace {

void WriteRows(const OrderedMap<std::string, std::string>& rows, const std::string& path, std::ios::openmode mode) {
    std::ofstream file(path, mode);
    for (const auto& [key, value] : rows) file << key << ',' << value << '\n';
    // A stream that failed to open or write stays failed, so one test after the flush covers all
    // rows.
    if (!file.flush()) throw IoError("Cannot write " + path);
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvGridByRows(const std::string& csvText) {
    std::vector<std::string> rows;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = csvText.find('\n', start);
        // On the last row end is npos and substr stops at the end of the text. A text that ends in
        // a line break yields a final empty row.
        std::string row = csvText.substr(start, end - start);
        if (row.find(COMMENT_KEY) == std::string::npos) rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> CSVReader::SplitCsvLine(const std::string& line) {
    const std::string text = Replaced(line, "\"\"", "\"");
    std::vector<std::string> fields;
    for (std::size_t i = 0, start = 0; i < text.size(); ++i) {
        const bool isLast = i + 1 == text.size();
        // A comma right after a quote belongs to the field: a","b,c splits at the second comma
        // only, giving a,b and c.
        const bool isSeparator = text[i] == ',' && (i == 0 || text[i - 1] != '"');
        if (!isLast && !isSeparator) continue;
        fields.push_back(Replaced(text.substr(start, isLast ? std::string::npos : i - start), "\",\"", ","));
        start = i + 1;
    }
    return fields;
}

CSVReader::Grid CSVReader::SplitCsvGrid(const std::string& csvText) {
    const std::vector<std::string> rows = SplitCsvGridByRows(csvText);
    const Grid::value_type emptyColumn(rows.size() + 1);
    Grid grid{emptyColumn};
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::vector<std::string> fields = SplitCsvLine(rows[y]);
        // Three fields need four columns, the last being the spare. Cells that a short row does
        // not reach stay without a value.
        grid.resize(std::max(grid.size(), fields.size() + 1), emptyColumn);
        for (std::size_t x = 0; x < fields.size(); ++x) grid[x][y] = fields[x];
    }
    return grid;
}

std::string CSVReader::GetJsonStringWithCsvFormat(const std::string& json) {
    // Quotes are doubled first, or those put around commas would be doubled too: x"y,z becomes
    // x""y","z.
    return Replaced(Replaced(json, "\"", "\"\""), ",", "\",\"");
}

void CSVReader::SaveCSV(const OrderedMap<std::string, std::string>& keysData, const std::string& path) {
    WriteRows(keysData, path, std::ios::trunc);
}

void CSVReader::SaveLineToCSV(const std::string& key, const std::string& value, const std::string& fileName) {
    WriteRows({{key, value}}, "Assets/Resources/Texts/" + fileName + ".csv", std::ios::app);
}

void CSVReader::DebugOutputGrid(const Grid& grid) {
    // Stops before the spare row; the test for an empty grid must come before grid[0] is read.
    for (std::size_t y = 0; !grid.empty() && y + 1 < grid[0].size(); ++y) {
        if (grid[0][y].value_or("").empty()) continue;
        std::string line;
        for (std::size_t x = 0; x + 1 < grid.size(); ++x) line += grid[x].at(y).value_or("") + ", ";
        CustomDebug::Log(line);
    }
}

}  // namespace Modules::General
