// Printing the rich edit: its text laid out at the page width, page after
// page, at the printer's resolution.
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

#include "kxcontrols/widgets/kx_rich_edit.h"
#include "platform/text_codec.h"

int TKxRichEdit::PrintDocument(const std::string& caption, QPrinter& printer)
{
    printer.setDocName(ToQt(caption));
    std::unique_ptr<QTextDocument> pages(document()->clone());
    pages->setDefaultFont(document()->defaultFont());
    // The text is laid out in the control's units; the painter scales them
    // to the printer's.
    const qreal scale = printer.logicalDpiY() / static_cast<qreal>(logicalDpiY());
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF pageSize(page.width() / scale, page.height() / scale);
    pages->setPageSize(pageSize);

    QPainter painter;
    if (!painter.begin(&printer))
        throw EKxRichEditError("The printer cannot print");
    painter.scale(scale, scale);
    // An empty text still prints its one empty page.
    const int count = std::max(pages->pageCount(), 1);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, palette().color(QPalette::Text));
    for (int number = 0; number < count; ++number) {
        if (number > 0)
            printer.newPage();
        painter.save();
        const QRectF shown(0, number * pageSize.height(), pageSize.width(), pageSize.height());
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        context.clip = shown;
        pages->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return count;
}
