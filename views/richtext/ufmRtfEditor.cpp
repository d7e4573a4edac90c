// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRtfEditor.h"

#include "FileDialog.h"
#include "ufmRtfEditorWewn.h"
#include "vynRtfTextEdit.h"

#include "MessageBox.h"
#include "RtfReader.h"
#include "Shell.h"
#include "TextImages.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#if __has_include("uxfmListaBazowa.h")
#include "uxfmListaBazowa.h"
// Set when the header is found at compile time; without it domyslneOdswiezenieListy compiles to an
// empty function and an open list is refreshed only if setListRefreshFunction has supplied another
// one.
#define TARVO_LISTA_BAZOWA 1
#endif

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIODevice>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <vector>

using vyn::views::RtfTextEdit;

namespace {

// Goes to all four sides of the A4 layout made in the constructor: 210 x 297 mm less 20 mm on each
// side leaves 170 x 257 mm for text.
constexpr double kMarginesWydruku = 20.0;   // mm

// False means that there is no valid printer, and Print turns it into a warning in the log. True
// says that the document was handed to QTextDocument::print, not that paper came out.
bool domyslnyWydruk(const QTextDocument &dokument, const QPageLayout &uklad, const QString &tytul)
{
    QPrinter drukarka(QPrinter::HighResolution);
    if (!drukarka.isValid())
        return false;
    // The layout has to be set before print, which fits the pages to the printer's page area.
    drukarka.setPageLayout(uklad);
    drukarka.setDocName(tytul);
    dokument.print(&drukarka);
    return true;
}

void domyslneOdswiezenieListy(int identyfikator, int id)
{
#ifdef TARVO_LISTA_BAZOWA
    // A null AppIF or a list that is not open makes this a silent no-op; otherwise the open list
    // gets the row's id.
    if (TxfmListaBazowa *lista = AppIF ? AppIF->OpenLists.Val(identyfikator) : nullptr)
        lista->Refresh(id);
#else
    Q_UNUSED(identyfikator)
    Q_UNUSED(id)
#endif
}

TfmRtfEditor::PrintFunction &funkcjaWydruku()
{
    // A static inside the function is made on first use, so the slot holds the default before
    // anyone can read or replace it. The reference returned lets setPrintFunction exchange the
    // value in place; one slot serves all editors.
    static TfmRtfEditor::PrintFunction f = domyslnyWydruk;
    return f;
}

TfmRtfEditor::ListRefreshFunction &funkcjaOdswiezeniaListy()
{
    static TfmRtfEditor::ListRefreshFunction f = domyslneOdswiezenieListy;
    return f;
}

int identyfikator(const char *nazwa)
{
    // 0 also comes back when the interface or its lookup is not there yet, so callers go on to a
    // table lookup with 0 and must cope with a null result.
    return AppIF && AppIF->IConst ? AppIF->IConst(QString::fromLatin1(nazwa)) : 0;
}

// The document's text with line and paragraph breaks as "\n" and hard spaces as spaces, one
// character per document position (frame marks stay, so nothing matches across table cells).
QString tekstPozycji(const QTextDocument *dokument)
{
    QString tekst = dokument->toRawText();
    // Every replacement is one character for one, so an index found in the result can go straight
    // to QTextCursor::setPosition. Dropping or expanding a character here would shift the
    // replacements of SetVariable and zastapZmienne.
    for (QChar &c : tekst) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    }
    return tekst;
}

// The cm scale above the text.
class Linijka : public QWidget
{
public:
    explicit Linijka(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("RVRuler1"));
        setFixedHeight(22);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        // At 96 dpi this is 96 / 2.54 = 37.8 pixels to a centimetre.
        const double pxNaCm = logicalDpiX() / 2.54;
        const int lewy = 4;
        p.fillRect(QRect(lewy, 3, RtfTextEdit::kTextWidth, height() - 6), Qt::white);
        p.setPen(palette().color(QPalette::WindowText));
        QFont f = font();
        f.setPointSizeF(7);
        p.setFont(f);
        // pol counts half centimetres: even ones get the number of the centimetre, odd ones and
        // zero a short tick. At 96 dpi pol = 3 gives a tick at x = 4 + 56 = 60, and pol = 4 the
        // number 2 centred on x = 4 + 75 = 79.
        for (int pol = 0; pol * pxNaCm / 2 <= RtfTextEdit::kTextWidth; ++pol) {
            const int x = lewy + int(pol * pxNaCm / 2);
            if (pol % 2 == 0 && pol > 0)
                p.drawText(QRect(x - 10, 3, 20, height() - 6), Qt::AlignCenter, QString::number(pol / 2));
            else
                p.drawLine(x, height() / 2 - 2, x, height() / 2 + 2);
        }
    }
};

}   // namespace

TfmRtfEditor::PrintFunction TfmRtfEditor::setPrintFunction(PrintFunction function)
{
    // Returns the function used so far, so that a caller can put it back later. An empty function
    // brings back the default, which is why Print can call the slot without testing it.
    return std::exchange(funkcjaWydruku(), function ? std::move(function) : PrintFunction(domyslnyWydruk));
}

TfmRtfEditor::ListRefreshFunction TfmRtfEditor::setListRefreshFunction(ListRefreshFunction function)
{
    // Same contract as setPrintFunction: the old function is returned and an empty one restores
    // the default.
    return std::exchange(funkcjaOdswiezeniaListy(),
                         function ? std::move(function) : ListRefreshFunction(domyslneOdswiezenieListy));
}

QString rtfeditor::wybierzPlik(bool zapis, const QString &tytul, const QString &filtr)
{
    using vyn::rtl::FileDialogRequest;
    FileDialogRequest zadanie;
    zadanie.mode = zapis ? FileDialogRequest::Mode::Save : FileDialogRequest::Mode::Open;
    zadanie.caption = tytul;
    zadanie.filter = filtr;
    return vyn::rtl::fileDialog(zadanie);
}

// The order of building matters: the text edit comes first, then the panel, actions, bars and
// menu, and the layout takes the finished widgets. The closing call to
// RichViewEdit1CurTextStyleChanged uses cmbFont and cmbFontSize, so both must exist by then.
TfmRtfEditor::TfmRtfEditor(QWidget *owner) : TvynFrame(owner), d(std::make_unique<Prywatne>())
{
    setObjectName(QStringLiteral("fmRtfEditor"));
    d->uklad = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(kMarginesWydruku, kMarginesWydruku, kMarginesWydruku, kMarginesWydruku),
                           QPageLayout::Millimeter);

    // The local pointer keeps the RtfTextEdit type that the linkKlikniety connection below needs.
    auto *edytor = new RtfTextEdit(this);
    edytor->setObjectName(QStringLiteral("RichViewEdit1"));
    RichViewEdit1 = edytor;
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(10);
    // Text whose format names no font is shown in this one, and RichViewEdit1CurTextStyleChanged
    // fills the font boxes from it in that case.
    RichViewEdit1->document()->setDefaultFont(arial);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setVisible(false);   // hosts that want the menu show it
    CoolBar1 = new QWidget(this);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    RVRuler1 = new Linijka(this);

    budujPanelZmiennych();
    budujAkcje();
    budujPaski();
    budujMenu();

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(MainMenu1);
    uklad->addWidget(CoolBar1);
    auto *dol = new QHBoxLayout;
    dol->setSpacing(0);
    dol->addWidget(paZmienne);
    // The ruler shares a column with the text, to the right of the variables panel, so the scale
    // stays above the text when the panel is shown or hidden.
    auto *prawa = new QVBoxLayout;
    prawa->setSpacing(0);
    prawa->addWidget(RVRuler1);
    prawa->addWidget(RichViewEdit1, 1);
    dol->addLayout(prawa, 1);
    uklad->addLayout(dol, 1);

    // Moving the cursor into text of another format emits this signal, which keeps the font boxes
    // and the action states in step with the text.
    connect(RichViewEdit1, &QTextEdit::currentCharFormatChanged, this, [this] { RichViewEdit1CurTextStyleChanged(); });
    connect(edytor, &RtfTextEdit::linkKlikniety, this, [this](const QString &adres) { RichViewEdit1Jump(adres); });
    // Fills the font boxes for the empty document, before any signal has come.
    RichViewEdit1CurTextStyleChanged();
}

// Defined here because deleting d through std::unique_ptr needs the complete type Prywatne.
TfmRtfEditor::~TfmRtfEditor() = default;

void TfmRtfEditor::budujPanelZmiennych()
{
    paZmienne = new QWidget(this);
    paZmienne->setObjectName(QStringLiteral("paZmienne"));
    paZmienne->setFixedWidth(185);
    auto *uklad = new QHBoxLayout(paZmienne);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    auto *paButtons = new QWidget(paZmienne);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    paButtons->setFixedWidth(32);
    auto *przyciski = new QVBoxLayout(paButtons);
    przyciski->setContentsMargins(2, 2, 2, 2);
    struct Przycisk
    {
        const char *nazwa;
        const char *podpowiedz;
        QStyle::StandardPixmap ikona;
    };
    static const Przycisk opisy[] = {
        {"sbDodaj", "Dodaj", QStyle::SP_FileDialogNewFolder},
        {"sbEdytuj", "Edytuj", QStyle::SP_FileDialogDetailedView},
        {"sbKlonuj", "Klonuj", QStyle::SP_FileLinkIcon},
        {"sbUsun", "Usuń bieżący rekord", QStyle::SP_TrashIcon},
        {"sbDrukuj", "Drukuj", QStyle::SP_DialogSaveButton},
        {"sbKolumny", "Kolumny", QStyle::SP_FileDialogListView},
        {"sbEksportujGrid", "Eksportuj", QStyle::SP_DriveFDIcon},
        {"sbDrukujGrid", "Drukuj listę", QStyle::SP_DialogSaveButton},
    };
    for (const Przycisk &opis : opisy) {
        auto *b = new QToolButton(paButtons);
        b->setObjectName(QString::fromLatin1(opis.nazwa));
        b->setToolTip(QString::fromUtf8(opis.podpowiedz));
        b->setIcon(style()->standardIcon(opis.ikona));
        b->setAutoRaise(true);
        // A click on the button leaves the keyboard focus, and so the caret, in the text.
        b->setFocusPolicy(Qt::NoFocus);
        przyciski->addWidget(b);
        // The button is picked out by its object name, so the table must keep an entry called
        // sbUsun: the connect after the loop relies on the pointer set here.
        if (b->objectName() == QLatin1String("sbUsun"))
            sbUsun = b;
        else
            b->setVisible(false);   // present, with no command
    }
    przyciski->addStretch(1);
    connect(sbUsun, &QToolButton::clicked, this, [this] { sbUsunClick(); });

    grZmienne = new QTableWidget(0, 1, paZmienne);
    grZmienne->setObjectName(QStringLiteral("grZmienne"));
    grZmienne->setHorizontalHeaderLabels({QStringLiteral("Zmienne")});
    grZmienne->horizontalHeader()->setStretchLastSection(true);
    grZmienne->horizontalHeader()->setSectionsClickable(false);
    grZmienne->verticalHeader()->setVisible(false);
    grZmienne->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grZmienne->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grZmienne->setSelectionBehavior(QAbstractItemView::SelectRows);
    grZmienne->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows stay in the order in which the names first occur in the text; RefreshVariablesList
    // fills them by index, which sorting during the fill would upset.
    grZmienne->setSortingEnabled(false);
    grZmienne->setWordWrap(true);
    uklad->addWidget(paButtons);
    uklad->addWidget(grZmienne, 1);
    // The hidden state also works as a switch: while the panel is hidden, SetDocStream does not
    // refresh the list and tbZmiennaClick does not ask for a free name.
    paZmienne->setVisible(false);
}

// ---- documents ---------------------------------------------------------------------------

void TfmRtfEditor::SetDocStream(QIODevice *stream)
{
    // Clearing comes before the stream is looked at, so a null, unopenable or empty stream leaves
    // an empty document and not the previous one. Neither of these cases shows a message.
    RichViewEdit1->clear();
    if (stream && (stream->isOpen() || stream->open(QIODevice::ReadOnly))) {
        // Reads from the beginning wherever the caller left the position. A stream opened here is
        // left open.
        stream->seek(0);
        const QByteArray dane = stream->readAll();
        if (!dane.isEmpty()) {
            // The format is told from the content alone: RTF, or else UTF-8 text that looks like
            // HTML, which is the form GetDocStream writes.
            if (vyn::richtext::isRtf(dane)) {
                QString powod;
                if (!vyn::richtext::readRtf(dane, RichViewEdit1->document(), &powod))
                    pokazBladDokumentu(powod, powod);
            } else {
                QStringDecoder utf8(QStringDecoder::Utf8);
                const QString html = utf8.decode(dane);
                // hasError has to be asked after the decoding, which is what sets it. Valid UTF-8
                // without markup, such as "abc", is refused as well, because mightBeRichText finds
                // no tag in it.
                if (utf8.hasError() || !Qt::mightBeRichText(html))
                    pokazBladDokumentu(QStringLiteral("%1 B, początek: %2")
                                           .arg(dane.size())
                                           .arg(QString::fromLatin1(dane.left(16).toHex(' '))));
                else
                    RichViewEdit1->document()->setHtml(html);
            }
        }
    }
    RichViewEdit1->moveCursor(QTextCursor::Start);
    // isHidden tells whether the panel itself was hidden, so a panel switched on is refreshed even
    // when the editor's window is not on screen yet.
    if (!paZmienne->isHidden())
        RefreshVariablesList();
}

void TfmRtfEditor::pokazBladDokumentu(const QString &szczegoly, const QString &powod)
{
    // Drops whatever a failed read put into the document, so that no half-read text is left to be
    // edited or saved.
    RichViewEdit1->clear();
    // The log takes the technical details, the user's message the reason; an empty reason is
    // worded as an unknown format.
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("TfmRtfEditor: nieczytelny dokument (%1)").arg(szczegoly), this);
    const QString tekst = QStringLiteral("Nie można odczytać dokumentu: %1.")
                              .arg(powod.isEmpty() ? QStringLiteral("zapis ma nieznany format") : powod);
    // Without the application interface the message goes to a plain message box, so the user is
    // told either way.
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnBlad);
    else
        vyn::rtl::messageBox({QString(), tekst, vyn::rtl::MessageKind::Error});
}

qint64 TfmRtfEditor::GetDocStream(QIODevice *stream)
{
    // 0 stands for a null stream or one that cannot be opened for reading and writing.
    if (!stream || (!stream->isOpen() && !stream->open(QIODevice::ReadWrite)))
        return 0;
    stream->seek(0);
    stream->write(vyn::richtext::toHtmlWithImages(RichViewEdit1->document()).toUtf8());
    stream->seek(0);
    return stream->size();
}

QString TfmRtfEditor::GetText() const
{
    // Hard spaces come out as plain ones, as in tekstPozycji, so a name read here is spelled the
    // way SetVariable will search for it.
    return RichViewEdit1->document()->toPlainText();
}

void TfmRtfEditor::DisableEdit()
{
    // Read-only binds the user's typing, not the code: SetVariable, ReplaceControls and other
    // changes made through a cursor still work. EnableEdit undoes all three steps.
    RichViewEdit1->setReadOnly(true);
    CoolBar1->setVisible(false);
    RVRuler1->setVisible(false);
}

void TfmRtfEditor::EnableEdit()
{
    RichViewEdit1->setReadOnly(false);
    CoolBar1->setVisible(true);
    RVRuler1->setVisible(true);
}

void TfmRtfEditor::Print()
{
    // The print job is named after the file without its folder; a document with no file gets an
    // empty name.
    const QString tytul = d->plik.isEmpty() ? QString() : QFileInfo(d->plik).fileName();
    if (!funkcjaWydruku()(*RichViewEdit1->document(), d->uklad, tytul) && IF && IF->Log)
        IF->Log->Warning(QStringLiteral("TfmRtfEditor: brak drukarki, dokument nie został wydrukowany"), this);
}

// ---- template variables ------------------------------------------------------------------

int TfmRtfEditor::GetVariablesList(QStringList &list) const
{
    // Names are listed in text order with repeats kept. In "<<A>> i <<B>>" the first pass finds s
    // = 0, e = 3 and takes "A", the second s = 8, e = 11 and takes "B", and the result is 2.
    list.clear();
    const QString t = GetText();
    qsizetype s = 0;
    while (true) {
        s = t.indexOf(QLatin1String("<<"), s);
        if (s < 0)
            break;
        // An opening marker with no closing one after it ends the search; the names found so far
        // stay in the list.
        const qsizetype e = t.indexOf(QLatin1String(">>"), s);
        if (e < 0)
            break;
        const QString nazwa = t.mid(s + 2, e - s - 2);
        // Blank names are passed over. The others go in untrimmed, because SetVariable needs the
        // exact text between the markers.
        if (!nazwa.trimmed().isEmpty())
            list.append(nazwa);
        s = e;
    }
    return int(list.size());
}

int TfmRtfEditor::GetDistinctVariablesList(QStringList &list) const
{
    // The list is already empty here, since GetVariablesList clears it first.
    if (GetVariablesList(list) == 0)
        return 0;
    // Through the line-separated form: a name across a line break gives one entry per line.
    QString razem = list.join(u'\n');
    // A last name that ends in a line break would otherwise add an empty entry.
    if (razem.endsWith(u'\n'))
        razem.chop(1);
    const QStringList linie = razem.split(u'\n');
    list.clear();
    // "Nazwa" and "NAZWA" make one entry, in the spelling met first.
    for (const QString &linia : linie)
        if (!list.contains(linia, Qt::CaseInsensitive))
            list.append(linia);
    return int(list.size());
}

int TfmRtfEditor::VariablesCount() const
{
    // No count is stored: the text is scanned again on every call, and names are counted without
    // repeats.
    QStringList lista;
    return GetDistinctVariablesList(lista);
}

void TfmRtfEditor::SetVariable(const QString &name, const QString &value)
{
    QTextDocument *dokument = RichViewEdit1->document();
    const QString wzorzec = QLatin1String("<<") + name + QLatin1String(">>");
    QTextCursor edycja(dokument);
    // Joins all the replacements into one undo step, although another cursor makes them.
    edycja.beginEditBlock();
    int od = 0;
    QTextCursor kursor(dokument);
    while (true) {
        // The text is taken again in every round because a replacement moves what follows. In
        // "<<A>>-<<A>>" with the value "xyz" the first match is at 0 and od becomes 3; the text is
        // then "xyz-<<A>>", the next match is at 4 and od becomes 7.
        const qsizetype poz = tekstPozycji(dokument).indexOf(wzorzec, od, Qt::CaseSensitive);
        if (poz < 0)
            break;
        kursor.setPosition(int(poz));
        kursor.setPosition(int(poz + wzorzec.size()), QTextCursor::KeepAnchor);
        kursor.insertText(value);
        od = kursor.position();   // a value holding its own variable is not replaced again
    }
    edycja.endEditBlock();
    // Puts the user's cursor behind the last replacement; when nothing matched, od is 0 and the
    // cursor stays where it was.
    if (od > 0)
        RichViewEdit1->setTextCursor(kursor);
}

void TfmRtfEditor::DeleteVariable(const QString &name)
{
    // The empty value removes the markers alone, so "a <<X>> b" keeps both spaces around the gap.
    SetVariable(name, QString());
}

int TfmRtfEditor::SetVariablesFromDb(int idPsm)
{
    const int n = identyfikator("MI_PZM");
    TvynView *tabela = AppIF ? AppIF->Tables.Val(n) : nullptr;
    // The result is 1 here too, so callers cannot tell from it whether anything was replaced.
    if (!tabela)
        return 1;
    const TvynRecord warunek{{QStringLiteral("FK_PZM_PSM"), QString::number(idPsm)}};
    TvynRecordSet wiersze;
    tabela->SelectRecordSet(&wiersze, tabela->MakeWhere(&warunek, QString()), QStringLiteral("ID"), true);
    // The first row of a name gives its value.
    QHash<QString, QString> wartosci;
    for (const TvynRecord &wiersz : wiersze) {
        const QString nazwa = AppLog::vynValue(&wiersz, QStringLiteral("NAZWA"));
        // QHash::insert overwrites an existing key, so without this test the last row of a name
        // would win.
        if (!wartosci.contains(nazwa))
            wartosci.insert(nazwa, AppLog::vynValue(&wiersz, QStringLiteral("WARTOSC")));
    }
    if (!wartosci.isEmpty())
        zastapZmienne(wartosci);
    return 1;
}

// One pass over the text for every marker whose name has a value, replaced from the last one up so
// that the earlier positions stay: the text of the values is not searched again.
void TfmRtfEditor::zastapZmienne(const QHash<QString, QString> &wartosci)
{
    QTextDocument *dokument = RichViewEdit1->document();
    const QString tekst = tekstPozycji(dokument);
    struct Zamiana
    {
        qsizetype od, dlugosc;
        QString wartosc;
    };
    std::vector<Zamiana> zamiany;
    for (qsizetype od = tekst.indexOf(QLatin1String("<<")); od >= 0;) {
        const qsizetype koniec = tekst.indexOf(QLatin1String(">>"), od + 2);
        if (koniec < 0)
            break;
        // The lookup is exact: case and spaces count, so "<< A >>" does not match the name "A".
        const auto it = wartosci.constFind(tekst.mid(od + 2, koniec - od - 2));
        if (it == wartosci.constEnd()) {
            // Moves on by one character, not past the closing marker, so that a marker opened
            // inside is tried too. In "<<x <<A>>" the name "x <<A" has no value, and the search
            // then finds "<<" at 4 and the name "A".
            od = tekst.indexOf(QLatin1String("<<"), od + 1);
            continue;
        }
        // The length covers both markers: for "<<A>>" at 10 the closing one is at 13, and 13 + 2 -
        // 10 = 5.
        zamiany.push_back({od, koniec + 2 - od, it.value()});
        od = tekst.indexOf(QLatin1String("<<"), koniec + 2);
    }
    if (zamiany.empty())
        return;
    QTextCursor kursor(dokument);
    // All replacements undo as one step. Unlike SetVariable, this does not set the editor's own
    // cursor.
    kursor.beginEditBlock();
    for (auto z = zamiany.rbegin(); z != zamiany.rend(); ++z) {
        kursor.setPosition(int(z->od));
        kursor.setPosition(int(z->od + z->dlugosc), QTextCursor::KeepAnchor);
        kursor.insertText(z->wartosc);
    }
    kursor.endEditBlock();
}

void TfmRtfEditor::RefreshVariablesList()
{
    // Removes the old rows with their items, so the selection goes too and GetSelVariableName
    // returns an empty string until a row is picked again.
    grZmienne->setRowCount(0);
    QStringList lista;
    GetDistinctVariablesList(lista);
    grZmienne->setUpdatesEnabled(false);
    grZmienne->setRowCount(int(lista.size()));
    for (int i = 0; i < int(lista.size()); ++i) {
        auto *pozycja = new QTableWidgetItem(lista[i]);
        // Leaves out the editable flag; a name changes in the text, and the table merely shows it.
        pozycja->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grZmienne->setItem(i, 0, pozycja);
    }
    grZmienne->setUpdatesEnabled(true);
}

QString TfmRtfEditor::GetSelVariableName() const
{
    // With single selection and one column there is at most one item.
    const QList<QTableWidgetItem *> zaznaczone = grZmienne->selectedItems();
    return zaznaczone.isEmpty() ? QString() : zaznaczone.front()->text();
}

void TfmRtfEditor::wstawZmienna(const QString &nazwa)
{
    // insertText replaces a selection if there is one, otherwise the marker goes in at the caret.
    RichViewEdit1->textCursor().insertText(QLatin1String("<<") + nazwa + QLatin1String(">>"));
}

void TfmRtfEditor::tbZmiennaClick()
{
    // The marker goes to the caret, so the command does nothing unless the text has the focus.
    if (!RichViewEdit1->hasFocus() || !AppIF)
        return;
    if (IdPsm > 0) {
        // Letter road: a new row of the letter's variables through its edit form.
        const int n = identyfikator("MI_PZM");
        TLog *log = AppIF->Logs.Val(n);
        if (!log)
            return;
        TAppMapa parametry;
        TAppMapa wartosci{{QStringLiteral("FK_PZM_PSM"), QString::number(IdPsm)}};
        const int id = log->Dodaj(&parametry, &wartosci, this);
        // No positive id means no new row, and then the text stays as it is.
        if (id <= 0)
            return;
        // The new row is read back from the table or, when there is none, from the view of the
        // same number.
        TvynView *tabela = AppIF->Tables.Val(n);
        if (!tabela)
            tabela = AppIF->Views.Val(n);
        if (tabela) {
            TvynRecord wiersz;
            // The name has to come from the stored row: wartosci was given to Dodaj with the
            // letter's key alone.
            tabela->SelectRecordPk(&wiersz, QString::number(id), true);
            const QString nazwa = AppLog::vynValue(&wiersz, QStringLiteral("NAZWA"));
            if (!nazwa.isEmpty())
                wstawZmienna(nazwa);
        }
        // Runs even when no marker was inserted, since the row has been added all the same. It
        // goes through the function that setListRefreshFunction can replace.
        if (AppIF->OpenLists.Val(n))
            funkcjaOdswiezeniaListy()(n, id);
        return;
    }
    if (paZmienne->isHidden())
        return;
    // Free road: a name asked by the dialog.
    const TDialogOpener dialog = AppIF->Dialogs.Val(identyfikator("DI_ZMIENNA"));
    if (!dialog)
        return;
    TAppMapa wartosci;
    TAppMapa parametry;
    if (dialog(&wartosci, &parametry, this) <= 0)
        return;
    const QString nazwa = AppLog::vynValue(&wartosci, QStringLiteral("NAZWA"));
    if (nazwa.isEmpty())
        return;
    wstawZmienna(nazwa);
    // Must follow the insertion, because the list is built from the text.
    RefreshVariablesList();
}

void TfmRtfEditor::sbUsunClick()
{
    const QString nazwa = GetSelVariableName();
    if (nazwa.isEmpty() || !AppIF)
        return;
    const QString pytanie =
        QStringLiteral("Czy na pewno usunąć wszystkie wystąpienia zmiennej <<") + nazwa + QStringLiteral(">>?");
    // Any answer other than yes leaves the document untouched.
    if (AppIF->Kom(pytanie, vynKmn::kmnZapytanie, 0) != vynKmn::odpTak)
        return;
    DeleteVariable(nazwa);
    RefreshVariablesList();
}

void TfmRtfEditor::RichViewEdit1Jump(const QString &target)
{
    const QUrl adres(target.trimmed());
    const QString schemat = adres.scheme().toLower();
    // Just these three schemes reach the shell. Any other target, a bare path without a scheme
    // included, is logged and not opened.
    if (schemat != QLatin1String("http") && schemat != QLatin1String("https") && schemat != QLatin1String("mailto")) {
        if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("TfmRtfEditor: odnośnik nie został otwarty: ") + target, this);
        return;
    }
    vyn::rtl::ShellRequest zadanie;
    zadanie.kind = vyn::rtl::ShellRequest::Kind::Open;
    zadanie.target = adres.toString();
    vyn::rtl::shellExecute(zadanie);
}

// ---- edit boxes ----------------------------------------------------------------------------

void TfmRtfEditor::InsertControl(const QString &name, const QString &)
{
    QTextCharFormat format;
    // An edit box is a single object character whose format carries its name and text, so it takes
    // exactly one document position. The counting and replacing methods below rely on this.
    format.setObjectType(vyn::views::kEditBoxObject);
    format.setProperty(vyn::views::kEditBoxName, name);
    // A new box starts with no text, so GetNumOfEmptyControls counts it until it is filled.
    format.setProperty(vyn::views::kEditBoxText, QString());
    format.setToolTip(name);
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    RichViewEdit1->textCursor().insertText(QString(QChar::ObjectReplacementCharacter), format);
}

namespace {

// Document positions of the edit boxes in the top level of the document (not inside tables).
std::vector<int> pozycjeKontrolek(const QTextDocument *dokument)
{
    // Positions are collected in ascending order, which ControlsToText needs to work backwards
    // from the end.
    std::vector<int> pozycje;
    for (auto it = dokument->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            continue;
        const QTextBlock blok = it.currentBlock();
        for (auto f = blok.begin(); !f.atEnd(); ++f) {
            const QTextFragment fragment = f.fragment();
            if (fragment.charFormat().objectType() != vyn::views::kEditBoxObject)
                continue;
            // Neighbouring boxes with equal formats merge into one fragment, so every character in
            // it is a box: a fragment at 5 of length 2 gives 5 and 6.
            for (int i = 0; i < fragment.length(); ++i)
                pozycje.push_back(fragment.position() + i);
        }
    }
    return pozycje;
}

QTextCharFormat formatZnaku(const QTextDocument *dokument, int pozycja)
{
    QTextCursor kursor(const_cast<QTextDocument *>(dokument));
    // A cursor reports the format of the character before it, so the format of the character at 5
    // is read from position 6. The const_cast above serves reading only.
    kursor.setPosition(pozycja + 1);
    return kursor.charFormat();
}

}   // namespace

int TfmRtfEditor::GetNumOfControls() const
{
    return int(pozycjeKontrolek(RichViewEdit1->document()).size());
}

int TfmRtfEditor::GetNumOfEmptyControls() const
{
    int puste = 0;
    // Empty means no characters at all; a box holding a space counts as filled.
    for (int poz : pozycjeKontrolek(RichViewEdit1->document()))
        puste += GetTextControl(poz).isEmpty() ? 1 : 0;
    return puste;
}

QString TfmRtfEditor::GetTextControl(int position) const
{
    // A position that holds no edit box gives an empty string, the same as a box without text.
    const QTextCharFormat format = formatZnaku(RichViewEdit1->document(), position);
    return format.objectType() == vyn::views::kEditBoxObject ? format.stringProperty(vyn::views::kEditBoxText)
                                                             : QString();
}

void TfmRtfEditor::ReplaceControls()
{
    // ControlsToText takes the style by reference, so a variable is needed; its value is not used
    // afterwards.
    int styl = 0;
    ControlsToText(RichViewEdit1->document(), styl);
}

void TfmRtfEditor::ControlsToText(QTextDocument *document, int &style)
{
    const std::vector<int> pozycje = pozycjeKontrolek(document);
    // From the end, so that the positions before stay valid.
    for (auto it = pozycje.rbegin(); it != pozycje.rend(); ++it) {
        // The text lives in the format of the box's character, so it has to be read before that
        // character is removed.
        const QTextCharFormat format = formatZnaku(document, *it);
        const QString tekst = format.stringProperty(vyn::views::kEditBoxText);
        QTextCursor kursor(document);
        kursor.setPosition(*it);
        kursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        kursor.removeSelectedText();
        InsertTextItem(document, *it, style, tekst, false, false, false);
    }
}

void TfmRtfEditor::InsertTextItem(QTextDocument *document, int position, int, const QString &text, bool, bool, bool)
{
    QTextCursor kursor(document);
    kursor.setPosition(position);
    // The explicit empty format keeps the text from taking over the format at the cursor, which
    // could be that of a neighbouring edit box and would make the text count as boxes.
    kursor.insertText(ConvertStringToItemText(text, true, 0), QTextCharFormat());
}

QString TfmRtfEditor::ConvertStringToItemText(const QString &text, bool, int)
{
    return text;
}

// ---- font boxes ------------------------------------------------------------------------------

void TfmRtfEditor::wypelnijRozmiary(const QString &rodzina)
{
    // The previous value is kept and put back at the end, so a call from
    // RichViewEdit1CurTextStyleChanged, which has already set the flag, does not clear it too
    // early.
    const bool bylo = std::exchange(d->Updating, true);
    // clear would lose the size shown, so it is saved here and set again once the new list is in.
    const QString tekst = cmbFontSize->currentText();
    cmbFontSize->clear();
    QList<int> rozmiary = QFontDatabase::pointSizes(rodzina);
    if (rozmiary.isEmpty())
        rozmiary = QFontDatabase::standardSizes();
    for (int r : std::as_const(rozmiary))
        cmbFontSize->addItem(QString::number(r));
    cmbFontSize->setCurrentText(tekst);
    d->Updating = bylo;
}

void TfmRtfEditor::RichViewEdit1CurTextStyleChanged()
{
    // While the flag is set, cmbFontClick and cmbFontSizeClick return at once; otherwise filling
    // the boxes would write their values back into the text.
    d->Updating = true;
    // Attributes the text's format does not set are taken from the document's default font.
    const QFont czcionka = RichViewEdit1->currentCharFormat().font().resolve(RichViewEdit1->document()->defaultFont());
    cmbFont->setCurrentFont(czcionka);
    wypelnijRozmiary(czcionka.family());
    // Comes after wypelnijRozmiary, which puts the old size back. The box shows whole points: 10.5
    // is shown as 11, while the text keeps its own size.
    cmbFontSize->setCurrentText(QString::number(qRound(czcionka.pointSizeF())));
    d->Updating = false;
    d->odswiezStanAkcji(RichViewEdit1);
}

void TfmRtfEditor::zastosujFormat(const QTextCharFormat &format)
{
    // Merging changes just the properties set in format, so a new font family keeps the size and
    // bold. It applies to the selection, or to what is typed next when there is none.
    RichViewEdit1->mergeCurrentCharFormat(format);
}

void TfmRtfEditor::cmbFontClick()
{
    if (d->Updating)
        return;
    const QString nazwa = cmbFont->currentText();
    wypelnijRozmiary(nazwa);
    // The match is on the whole name regardless of case, so a typed "arial" finds "Arial" and the
    // list's spelling goes into the format. A name not in the list gives a beep and leaves the
    // text alone.
    const int indeks = cmbFont->findText(nazwa, Qt::MatchFixedString);
    if (indeks < 0) {
        QApplication::beep();
    } else {
        d->Updating = true;
        cmbFont->setCurrentIndex(indeks);
        d->Updating = false;
        QTextCharFormat format;
        format.setFontFamilies({cmbFont->itemText(indeks)});
        zastosujFormat(format);
    }
    // The focus goes back after a refusal as well, so the user can type on, and tbZmiennaClick
    // finds the text focused.
    RichViewEdit1->setFocus();
}

void TfmRtfEditor::cmbFontSizeClick()
{
    if (d->Updating)
        return;
    bool ok = false;
    // Whole numbers are accepted, with spaces around them allowed: " 12 " gives 12, while "12.5",
    // "0" and an empty box end in a beep with the text unchanged.
    const int rozmiar = cmbFontSize->currentText().trimmed().toInt(&ok);
    if (!ok || rozmiar <= 0) {
        QApplication::beep();
    } else {
        QTextCharFormat format;
        format.setFontPointSize(rozmiar);
        zastosujFormat(format);
    }
    RichViewEdit1->setFocus();
}
