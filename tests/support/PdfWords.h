#pragma once
// The words of a PDF where a reader sees them: pdftotext's word boxes, in points from the top
// left corner of each page. Tests read a page header's two blocks from them (the job table on
// the left, the firm's block beside it) to check that every character typed shows, whichever
// program drew the page.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace vxtest {

struct PdfWord {
    int page = 0; // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

namespace pdfwords_detail {

inline std::string Unescaped(std::string text) {
    static const std::pair<const char *, const char *> kEntities[] = {
        {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
        {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto &[entity, character] : kEntities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string(entity).size(), character);
    return text;
}

} // namespace pdfwords_detail

// Every word of the file, page by page; nothing when pdftotext cannot read it.
inline std::vector<PdfWord> PdfWords(const std::filesystem::path &pdf) {
    std::vector<PdfWord> words;
    const std::filesystem::path boxes = pdf.string() + ".words.html";
    std::string html;
    {
        // No shell: the path goes to pdftotext as it is.
        const std::string program = "pdftotext", option = "-bbox", in = pdf.string(),
                          out = boxes.string();
        char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(option.c_str()),
                        const_cast<char *>(in.c_str()), const_cast<char *>(out.c_str()), nullptr};
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0 ||
            waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return words;
        std::ifstream file(boxes, std::ios::binary);
        html.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::error_code ignored;
    std::filesystem::remove(boxes, ignored);
    static const std::regex tag(R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" )re"
                                R"re(xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    int page = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag);
         it != std::sregex_iterator(); ++it) {
        const std::smatch &m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]),
                         pdfwords_detail::Unescaped(m[5])});
    }
    return words;
}

// The words of one page.
inline std::vector<PdfWord> PageWords(const std::vector<PdfWord> &words, int page) {
    std::vector<PdfWord> out;
    std::copy_if(words.begin(), words.end(), std::back_inserter(out),
                 [page](const PdfWord &w) { return w.page == page; });
    return out;
}

inline int PageCountOf(const std::vector<PdfWord> &words) {
    int pages = 0;
    for (const PdfWord &w : words)
        pages = std::max(pages, w.page);
    return pages;
}

// Words read as a reader reads them: line by line from the top (a line being the words whose
// tops lie within 2 points of each other), each line from the left, joined by single blanks.
inline std::string ReadingOrder(std::vector<PdfWord> words) {
    std::stable_sort(words.begin(), words.end(),
                     [](const PdfWord &a, const PdfWord &b) { return a.yMin < b.yMin; });
    std::string text;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t end = i + 1;
        while (end < words.size() && words[end].yMin - words[i].yMin < 2.0)
            ++end;
        std::vector<PdfWord> line(words.begin() + static_cast<std::ptrdiff_t>(i),
                                  words.begin() + static_cast<std::ptrdiff_t>(end));
        std::sort(line.begin(), line.end(),
                  [](const PdfWord &a, const PdfWord &b) { return a.xMin < b.xMin; });
        for (const PdfWord &w : line)
            text += (text.empty() ? "" : " ") + w.text;
        i = end;
    }
    return text;
}

// A page header's two blocks side by side, between the line of "Version:" and the report's
// title band: the job table's words, left of the firm's block, and the firm's block's words,
// from the left edge of its first word (the firm's name) on.
struct HeaderBlocks {
    std::vector<PdfWord> job, firm;
    bool found = false;
};

inline HeaderBlocks HeaderBlocksOf(const std::vector<PdfWord> &page, const std::string &firmName) {
    // The firm's name may stand a point or two above "Version:" (rows of other heights, their
    // text centred), never a whole line.
    constexpr double kSameLine = 4.0;
    HeaderBlocks blocks;
    const auto first = [&](const std::string &text, double below) -> const PdfWord * {
        const PdfWord *found = nullptr;
        for (const PdfWord &w : page)
            if (w.text == text && w.yMin >= below && (!found || w.yMin < found->yMin))
                found = &w;
        return found;
    };
    const PdfWord *version = first("Version:", 0.0);
    if (!version)
        return blocks;
    const PdfWord *band = first("Velantrix", version->yMax);
    const std::string firstFirmWord = firmName.substr(0, firmName.find(' '));
    const PdfWord *firm = first(firstFirmWord, version->yMin - kSameLine);
    if (!band || !firm)
        return blocks;
    for (const PdfWord &w : page) {
        if (w.yMin < version->yMin - kSameLine || w.yMax > band->yMin)
            continue;
        (w.xMin >= firm->xMin - 0.5 ? blocks.firm : blocks.job).push_back(w);
    }
    blocks.found = true;
    return blocks;
}

// The text with every run of blanks, tabs and line breaks made one blank.
inline std::string OneBlankApart(const std::string &text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (blank) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace vxtest
