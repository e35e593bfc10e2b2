// The runs and analyses windows on screen: their tables, keys, help, printing and preview.
// With ZV_SCREENSHOT_DIR set, a picture of each window is saved there.
#include "commands/zv_AnListController.h"
#include "commands/zv_ListView.h"
#include "commands/zv_ReportPrinter.h"
#include "commands/zv_ResListController.h"
#include "analysis/zv_PlotPrinter.h"
#include "session/zv_Reslist.h"
#include "support/zv_DecimalCommaLocale.h"
#include "support/zv_TestSession.h"
#include "zv_NextModal.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Each test gets a fresh session whose lists hold exactly the runs and the analysis added here;
// `open` drives a controller's modal window, and `dir` gives the printing tests a place to write
// PDFs.
class ListView : public ::testing::Test {
protected:
    ListView()
    {
        s.start();
        // Both lists are emptied after start, so the row counts and first-row values the tests
        // expect come only from the records added below.
        s.session->list.clear();
        s.session->anlist.clear();
        zv_ListView::install();
        // The first run has a measured rate of 2.5, shown as "2.50"; the other four put the
        // markers zv_TooFast, zv_TooSlow, zv_Accident and zv_NotApplicable where the rate goes,
        // which the runs window shows as "[TOO FAST]", "[TOO SLOW]", "[SPLAT!]" and "[N/A]".
        s.addRun(50, 7, 0.125f, 0, 2.5f);
        s.addRun(20, 6.5f, 12.5f, 1.5f, zv_TooFast);
        s.addRun(20, 7, 1, 0, zv_TooSlow);
        s.addRun(20, 7, 1, 0, zv_Accident);
        s.addRun(20, 7, 1, 0, zv_NotApplicable);
        // The one analysis added on the next line is counted here as well.
        s.session->Events->nKinetics = 1;
        s.session->lists->AddToAnList(1.5f, 0.25f, 3, 0.125f, 7, 0, 8);
        // Setting up may raise alerts; clearing them lets a test expect none, or exactly one, from
        // its own steps.
        s.fakes.dialogs.alerts.clear();
    }
    // Opens the window of a controller; `inside` runs while it is open and must close it.
    // False if the window never came up.
    bool open(zv_ListController& list, std::function<void(zv_ListView*)> inside)
    {
        bool shown = false;
        // The handler is set before showDialog, which returns only once the window has closed, so
        // `inside` must close it or the test hangs. A failed ASSERT returns from the handler with
        // `shown` still false.
        zv_WhenModal([&](QWidget* w) {
            auto* view = qobject_cast<zv_ListView*>(w);
            ASSERT_NE(view, nullptr);
            shown = true;
            inside(view);
        });
        list.showDialog();
        return shown;
    }
    static QString cell(zv_ListView* view, int row, int column)
    {
        // Reads the display text from the table's model, so cells are checked as the student sees
        // them.
        return view->tableView()->model()->index(row, column).data().toString();
    }
    static QString title(zv_ListView* view, int column)
    {
        return view->tableView()->model()->headerData(column, Qt::Horizontal).toString();
    }
    static void saveScreenshot(QWidget* view, const char* name)
    {
        // Without the variable nothing is written, so screenshots never affect a normal run.
        if (const char* dir = std::getenv("ZV_SCREENSHOT_DIR"))
            view->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QLatin1String(name)));
    }
    static bool isPdfWithContent(const QString& path)
    {
        QFile f(path);
        // A file that could not be opened counts as no PDF, so a print that never wrote its file
        // fails the check.
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = f.readAll();
        return bytes.startsWith("%PDF") && bytes.size() > 1000;
    }

    // The folder and the PDFs in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    zv_TestSession s;
};

}  // namespace

TEST_F(ListView, TheRunsWindowShowsTheSessionsRunsWithTitlesInFull)
{
    zv_ResListController runs;
    bool closed = open(runs, [&](zv_ListView* view) {
        EXPECT_EQ(view->objectName(), QStringLiteral("zv_ResListController"));
        EXPECT_EQ(view->windowTitle(), QStringLiteral("Zymvera: Experimental Runs"));
        QAbstractItemModel* m = view->tableView()->model();
        ASSERT_EQ(m->rowCount(), 5);
        ASSERT_EQ(m->columnCount(), 6);
        const QStringList firstRow{"1", "50", "7.0", "0.125", "0", "2.50"};
        for (int c = 0; c < 6; ++c) EXPECT_EQ(cell(view, 0, c), firstRow[c]) << c;
        const QStringList labels{"2.50", "[TOO FAST]", "[TOO SLOW]", "[SPLAT!]", "[N/A]"};
        for (int r = 0; r < 5; ++r) EXPECT_EQ(cell(view, r, 5), labels[r]) << r;
        // The title uses the subscript letter o and the micro sign, not plain ASCII.
        EXPECT_EQ(title(view, 5), QString::fromUtf8("V\u2092 (µmol/min)"));
        EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
        // Every column title fits its column at the size the window opens with.
        QHeaderView* header = view->tableView()->horizontalHeader();
        // A section at least as wide as its size hint shows its title without being cut short.
        for (int c = 0; c < 6; ++c)
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << title(view, c).toStdString();
        EXPECT_EQ(view->focusWidget(), view->okButton());
        saveScreenshot(view, "reslist.png");
        // The table reads the run itself: a change to the record shows at once.
        s.session->list[0]->v = 3.75f;
        EXPECT_EQ(cell(view, 0, 5), QStringLiteral("3.75"));
        // Return acts as OK, so no modal window is left afterwards.
        QTest::keyClick(view, Qt::Key_Return);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ListView, TheAnalysesWindowShowsConstantsWithTheirLimits)
{
    zv_AnListController analyses;
    open(analyses, [&](zv_ListView* view) {
        EXPECT_EQ(view->objectName(), QStringLiteral("zv_AnListController"));
        EXPECT_EQ(view->tableView()->model()->rowCount(), 1);
        // Each constant is shown with its limit after a plus-minus sign, taken from the analysis
        // added in the fixture: 1.5 with 0.25, and 3 with 0.125.
        const QStringList row{"1", "8", "7.0", "0", QString::fromUtf8("1.5±0.25"), QString::fromUtf8("3±0.125")};
        for (int c = 0; c < 6; ++c) EXPECT_EQ(cell(view, 0, c), row[c]) << c;
        EXPECT_EQ(title(view, 5), QString::fromUtf8("Vmax (µmol/min)"));
        QHeaderView* header = view->tableView()->horizontalHeader();
        for (int c = 0; c < 6; ++c) EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
        saveScreenshot(view, "anlist.png");
        QTest::keyClick(view, Qt::Key_Escape);
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ListView, CellsIgnoreALocaleWithADecimalComma)
{
    zv_DecimalCommaLocale comma;
    // Skipped, not failed, when the machine lacks the locale.
    if (!comma.active()) GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    zv_AnListController analyses;
    open(analyses, [&](zv_ListView* view) {
        EXPECT_EQ(cell(view, 0, 4), QString::fromUtf8("1.5±0.25"));
        EXPECT_EQ(cell(view, 0, 2), QStringLiteral("7.0"));
        view->okButton()->click();
    });
    zv_ResListController runs;
    open(runs, [&](zv_ListView* view) {
        EXPECT_EQ(cell(view, 0, 2), QStringLiteral("7.0"));
        EXPECT_EQ(cell(view, 0, 5), QStringLiteral("2.50"));
        // Closing the window from its close control must also end the modal loop, as the check
        // after both windows shows.
        view->close();   // the window's close control is OK as well
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ListView, HelpOpensTheWindowsPageWhileTheWindowStaysAndReturnStillMeansOK)
{
    zv_ResListController runs;
    open(runs, [&](zv_ListView* view) {
        // Help records its page and leaves the window open and modal.
        view->helpButton()->click();
        EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), "reslist");
        EXPECT_EQ(QApplication::activeModalWidget(), view);
        EXPECT_TRUE(view->isVisible());
        // Return pressed while Help has focus still acts as OK and closes the window.
        QTest::keyClick(view->helpButton(), Qt::Key_Return);
    });
    zv_AnListController analyses;
    open(analyses, [&](zv_ListView* view) {
        view->helpButton()->click();
        EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), "anlist");
        view->okButton()->click();
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ListView, PrintGoesThroughThePrintDialogToAPdfAndTheWindowStays)
{
    const QString pdf = dir.filePath("runs.pdf");
    // The shared printer is set to write a PDF, so accepting the print dialog produces a file to
    // inspect.
    zv_SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    zv_SharedPrinter().setOutputFileName(pdf);
    zv_ResListController runs;
    bool printDialogSeen = false;
    open(runs, [&](zv_ListView* view) {
        // This handler is for the print dialog opened from inside the runs window; accepting it
        // starts the print.
        zv_WhenModal(
            [&](QWidget* p) {
                printDialogSeen = qobject_cast<QPrintDialog*>(p) != nullptr;
                static_cast<QDialog*>(p)->accept();
            },
            view);
        view->printButton()->click();
        EXPECT_EQ(QApplication::activeModalWidget(), view);
        view->okButton()->click();
    });
    EXPECT_TRUE(printDialogSeen);
    EXPECT_TRUE(isPdfWithContent(pdf));
    EXPECT_TRUE(s.fakes.dialogs.alerts.empty());
}

TEST_F(ListView, AFailedPrintIsReportedInTheProgramsWords)
{
    zv_SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the print fails and the program must raise its own error
    // alert.
    zv_SharedPrinter().setOutputFileName(dir.filePath("no-such-folder/runs.pdf"));
    zv_ResListController runs;
    open(runs, [&](zv_ListView* view) {
        zv_WhenModal([](QWidget* p) { static_cast<QDialog*>(p)->accept(); }, view);
        view->printButton()->click();
        EXPECT_EQ(QApplication::activeModalWidget(), view);
        view->okButton()->click();
    });
    ASSERT_EQ(s.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(s.fakes.dialogs.alerts[0].title, "Zymvera: Error");
    EXPECT_NE(s.fakes.dialogs.alerts[0].text.find("The report could not be printed."), std::string::npos);
    // Points the shared printer back at a folder that exists, so the failing path does not carry
    // over.
    zv_SharedPrinter().setOutputFileName(dir.filePath("runs.pdf"));
}

TEST_F(ListView, ThePreviewShowsTheReportAndCancellingItPrintsNothing)
{
    zv_AnListController analyses;
    bool previewSeen = false;
    open(analyses, [&](zv_ListView* view) {
        zv_WhenModal(
            [&](QWidget* p) {
                previewSeen = qobject_cast<QPrintPreviewDialog*>(p) != nullptr;
                // Rejecting the preview must print nothing and raise no alert.
                static_cast<QDialog*>(p)->reject();
            },
            view);
        view->previewButton()->click();
        view->okButton()->click();
    });
    EXPECT_TRUE(previewSeen);
    EXPECT_TRUE(s.fakes.dialogs.alerts.empty());
}

TEST(ReportPrinter, ALongReportRunsOverSeveralPagesOfAPdf)
{
    zv_TestSession s;
    s.start();
    s.session->list.clear();
    // 150 runs, with substrate from 0.1 up to 15, make a report longer than one page.
    for (int k = 0; k < 150; ++k) s.addRun(20, 7, 0.1f * static_cast<float>(k + 1), 0, 1.0f);
    QTemporaryDir dir;
    const QString path = dir.filePath("long.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(zv_PrintReport(zv_ResListController().HTMLContents(), printer));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts page objects; "/Type /Pages" is not matched, because an 's' follows "/Page" there,
    // not a newline.
    EXPECT_GT(bytes.count("/Type /Page\n"), 1) << "pages";
}

// The printed report: the report's own HTML, with text of a readable size, margins of at least
// 20 mm, and a header naming the enzyme and the date and a footer "Page N of M" on every page.
TEST(ReportPrinter, EveryPageHasReadableTextMarginsAHeaderAndAFooter)
{
    zv_TestSession s;
    s.start();
    s.session->list.clear();
    for (int k = 0; k < 150; ++k) s.addRun(20, 7, 0.1f * static_cast<float>(k + 1), 0, 1.0f);
    const std::string html = zv_ResListController().HTMLContents();

    // A4 at 100 dots per inch, as a printer that can print to 5 mm of its edges sees it.
    QImage sheet(827, 1169, QImage::Format_RGB32);
    // 3937 dots per metre is 100 dots per inch; 827 by 1169 dots is A4, 210 by 297 mm, at that
    // resolution.
    sheet.setDotsPerMeterX(3937);
    sheet.setDotsPerMeterY(3937);
    sheet.fill(Qt::white);
    // One millimetre is about 3.94 dots, so the 5 mm printable inset is about 19.7 dots on each
    // side.
    const double mm = 100 / 25.4;
    const QRectF paper(0, 0, 827, 1169), printable(5 * mm, 5 * mm, 827 - 10 * mm, 1169 - 10 * mm);
    // A fixed enzyme reference and date make the header text known in advance.
    const zv_ReportPages pages(html, &sheet, paper, printable, QStringLiteral("DH/37-141-102"), QDate(2026, 12, 17));

    ASSERT_GT(pages.pageCount(), 1);
    // Margins, measured on the sheet.
    const QRectF body = pages.body().translated(printable.topLeft());
    EXPECT_GE(body.left(), 20 * mm - 0.5);
    EXPECT_LE(body.right(), 827 - 20 * mm + 0.5);
    EXPECT_GE(body.top(), 20 * mm - 0.5);
    EXPECT_LE(body.bottom(), 1169 - 20 * mm + 0.5);
    // Every line of the report's text at least as tall as 9-point type.
    double lowest = 1e9;
    for (QTextBlock b = pages.document().begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty() && b.layout() && b.layout()->lineCount() > 0)
            lowest = std::min(lowest, b.layout()->lineAt(0).height());
    EXPECT_GE(lowest, 9 * 100 / 72.0) << "line height in dots";

    EXPECT_EQ(pages.headerLeft(), QStringLiteral("Zymvera: enzyme DH/37-141-102"));
    // The date is the long English form of the date given to zv_ReportPages.
    EXPECT_EQ(pages.headerRight(), QLocale(QStringLiteral("en")).toString(QDate(2026, 12, 17), QLocale::LongFormat));
    EXPECT_EQ(pages.footer(0), QStringLiteral("Page 1 of %1").arg(pages.pageCount()));
    EXPECT_EQ(pages.footer(pages.pageCount() - 1),
              QStringLiteral("Page %1 of %1").arg(pages.pageCount()));

    // Drawn: ink above the body (the header) and below it (the footer) on a later page too.
    for (int page : {0, pages.pageCount() - 1}) {
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        // paintPage draws in printable-area coordinates, the same space as body(), so the painter
        // is moved to the printable area's corner.
        painter.translate(printable.topLeft());
        pages.paintPage(painter, page);
        painter.end();
        // Counts pixels with a grey level below 128 inside the area, clipped to the sheet so that
        // no pixel outside it is read.
        auto inkIn = [&](QRectF area) {
            int n = 0;
            const QRect r = area.toRect().intersected(sheet.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) n += qGray(sheet.pixel(x, y)) < 128;
            return n;
        };
        EXPECT_GT(inkIn(QRectF(0, 0, 827, body.top())), 0) << "header, page " << page;
        EXPECT_GT(inkIn(QRectF(0, body.bottom(), 827, 1169 - body.bottom())), 0) << "footer, page " << page;
        EXPECT_GT(inkIn(body), 0) << "report, page " << page;
        // The strip from the paper's edge to just inside 20 mm (about 77.7 dots) must be free of
        // ink, header and footer included.
        EXPECT_EQ(inkIn(QRectF(0, 0, 20 * mm - 1, 1169)), 0) << "left margin, page " << page;
    }
}
