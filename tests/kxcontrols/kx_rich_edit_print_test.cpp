/*
 * Prints rich edits into PDF files and checks the files themselves. The helpers read a PDF as
 * plain bytes: one inflates its compressed streams so that drawing operators can be searched,
 * another counts page objects. That count is compared with the one PrintDocument returns, so a
 * wrong return value and a wrong file are both noticed.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <zlib.h>

#include "kxcontrols/widgets/kx_rich_edit.h"
#include "test_support.h"

namespace {

// The PDF's streams, inflated, one after the other.
std::string InflatedStreams(const std::string& pdf)
{
    std::string all;
    size_t at = 0;
    while ((at = pdf.find("stream", at)) != std::string::npos) {
        size_t begin = at + 6;
        if (pdf.compare(begin, 2, "\r\n") == 0)
            begin += 2;
        else if (pdf[begin] == '\n')
            ++begin;
        const size_t end = pdf.find("endstream", begin);
        if (end == std::string::npos)
            break;
        // A stream is kept only if it inflates into this 1 MiB buffer; larger ones and those that
        // are not zlib data are skipped. On input size is the room available, on output the bytes
        // written.
        std::string out(1 << 20, '\0');
        uLongf size = static_cast<uLongf>(out.size());
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(pdf.data() + begin), end - begin) == Z_OK)
            all.append(out.data(), size);
        // Steps over all 9 characters of "endstream", because the word contains "stream" and the
        // next search would otherwise take it for the start of another one.
        at = end + 9;
    }
    return all;
}

int PageCount(const std::string& pdf)
{
    int count = 0;
    // The line end in the pattern keeps the page tree's "/Type /Pages" from being counted. The
    // second loop does the same for files with carriage returns.
    for (size_t at = 0; (at = pdf.find("/Type /Page\n", at)) != std::string::npos; ++at)
        ++count;
    for (size_t at = 0; (at = pdf.find("/Type /Page\r", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

void PdfPrinter(QPrinter& printer, const std::string& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
}

} // namespace

TEST(KxRichEditPrint, PrintsTheTextIntoAPdf)
{
    vxtest::TempDir dir;
    TKxRichEdit edit(nullptr);
    edit.SetBounds(0, 0, 401, 207);
    edit.Lines().SetText("Did you know that...\n\nEvery turn is one week.");
    QPrinter printer;
    PdfPrinter(printer, dir.file("tips.pdf"));
    EXPECT_EQ(edit.PrintDocument("Tips", printer), 1);
    const std::string pdf = vxtest::ReadTextFile(dir.file("tips.pdf"));
    ASSERT_GT(pdf.size(), 500u);
    // With start position 0, rfind can match only at the very beginning of the file.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(PageCount(pdf), 1);
    // The page draws text: the font embedded, glyphs shown.
    const std::string content = InflatedStreams(pdf);
    // Tj is the operator that shows text. It stands in the compressed page content, while the font
    // entry is searched in the raw file.
    EXPECT_NE(content.find("Tj"), std::string::npos);
    EXPECT_NE(pdf.find("/FontFile"), std::string::npos);
}

TEST(KxRichEditPrint, LongTextRunsOverPagesAndEmptyTextPrintsOnePage)
{
    vxtest::TempDir dir;
    TKxRichEdit edit(nullptr);
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "Line " + std::to_string(i) + " of the document\n";
    edit.Lines().SetText(text);
    QPrinter printer;
    PdfPrinter(printer, dir.file("long.pdf"));
    const int pages = edit.PrintDocument("Long", printer);
    EXPECT_GT(pages, 2);
    EXPECT_EQ(PageCount(vxtest::ReadTextFile(dir.file("long.pdf"))), pages);

    TKxRichEdit empty(nullptr);
    QPrinter second;
    PdfPrinter(second, dir.file("empty.pdf"));
    // A document without text still gives one page, not zero.
    EXPECT_EQ(empty.PrintDocument("Empty", second), 1);
    EXPECT_EQ(PageCount(vxtest::ReadTextFile(dir.file("empty.pdf"))), 1);
}
