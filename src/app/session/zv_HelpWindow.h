#pragma once
// The help book: the program's HTML pages, compiled into its resources, in a window of
// their own that stays usable while a modal panel is open.

#include <QMap>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QPushButton;

class zv_HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit zv_HelpWindow(QWidget* parent = nullptr);

    // Shows the page that holds the anchor, scrolled to it; the contents for an unknown anchor.
    void showAnchor(const QString& anchor);
    QUrl currentSource() const;
    QTextBrowser* browser() const { return browser_; }

    // The page of the help book that holds each anchor, found in the pages themselves.
    static const QMap<QString, QString>& anchorPages();
    // The page for the anchor, in the language of the string table when the book has pages in it.
    static QUrl urlForAnchor(const QString& anchor);
    static bool hasPagesIn(const QString& language);

protected:
    // Escape puts the window away, as Close does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
};
