/*
 * Shows one material's stock in one warehouse. A dataset reads the figures, a data source binds
 * three of them to right-aligned text fields, and a placeholder panel sits in the same layout cell
 * above those fields. AtualizaPosicaoEstoque decides which of the two is seen and reopens the
 * dataset with the codes, and placeholderShown reports that choice. The label texts are set at
 * construction and again on every language change.
 */
#include "StockPositionBox.h"

#include "platform/ui/DBText.h"
#include "platform/ui/DataSource.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace requisition {

namespace {

// One row from Dual: the available balance, the current warehouse stock and the negative-stock
// permission, each computed for today's date cut to the day. It also holds the reserved quantity
// summed over that material and warehouse, which NVL turns into 0 when there are no reservations.
// PERMITE_ESTOQUE_NEGATIVO is read but not shown in this box.
QStringList posicaoEstoqueSql() {
    return {
        QStringLiteral("SELECT /*PRG# 1707*/ "
                       "torva_mat.pkg_requisicao_reservado.saldo_disponivel(:material,:almoxarifado,"
                       "trunc(sysdate)) disponivel, "),
        QStringLiteral("       torva_mat.estoque_atual_almoxarifado (:material,:almoxarifado,trunc(sysdate)) "
                       "ESTOQUE_MATERIAL,"),
        QStringLiteral("       torva_mat.permite_estoque_negativo(:material) PERMITE_ESTOQUE_NEGATIVO,"),
        QStringLiteral("       (SELECT NVL(SUM(quantidade),0) "),
        QStringLiteral("          FROM torva_mat.requisicao_reservado"),
        QStringLiteral("         WHERE codigo_material     = :material"),
        QStringLiteral("           AND codigo_almoxarifado = :almoxarifado) reservado "),
        QStringLiteral("  FROM Dual"),
    };
}

constexpr char kQuantityFormat[] = ",0.000";

} // namespace

StockPositionBox::StockPositionBox(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("gbPosicaoEstoque"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    Q_PosicaoEstoque.setObjectName(QStringLiteral("Q_PosicaoEstoque"));
    Q_PosicaoEstoque.setSql(posicaoEstoqueSql());
    // Runs after every open, so each read shows the three displayed quantities in kQuantityFormat.
    Q_PosicaoEstoque.afterOpen = [](db::Dataset& position) {
        for (const char* column : {"ESTOQUE_MATERIAL", "RESERVADO", "DISPONIVEL"})
            position.fieldByName(QString::fromLatin1(column))
                .setDisplayFormat(QString::fromLatin1(kQuantityFormat));
    };
    DS_PosicaoEstoque = new ui::DataSource(this);
    DS_PosicaoEstoque->setObjectName(QStringLiteral("DS_PosicaoEstoque"));
    DS_PosicaoEstoque->setDataSet(&Q_PosicaoEstoque);

    QFont plain = font();
    plain.setBold(false);
    auto* figures = new QWidget(this);
    figures->setFont(plain);
    auto* grid = new QGridLayout(figures);
    grid->setContentsMargins(4, 4, 4, 4);
    // Each row puts a label in column 0 and, in column 1, a text field bound to the given column.
    // The label's text comes later from retranslateTexts.
    const auto addRow = [&](int row, const char* textName, const QString& column) {
        auto* label = new QLabel(figures);
        auto* value = new ui::DBText(QString::fromLatin1(textName), figures);
        value->setDataSource(DS_PosicaoEstoque);
        value->setDataField(column);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        return std::make_pair(label, value);
    };
    lblEstoqueFisico = addRow(0, "DBTextEstoqueFisico", QStringLiteral("ESTOQUE_MATERIAL")).first;
    lblReservado = addRow(1, "DBTextReservado", QStringLiteral("RESERVADO")).first;
    auto* line = new QFrame(figures);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 0, 1, 2);
    // Both parts of the available row are kept so they can be painted red. The cast below compiles
    // only because DBText derives from QLabel.
    const auto [disponivel, disponivelValue] = addRow(3, "DBTextDisponivel", QStringLiteral("DISPONIVEL"));
    lblDisponivel = disponivel;
    for (QLabel* label : {static_cast<QLabel*>(disponivel), static_cast<QLabel*>(disponivelValue)}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(palette);
    }
    // The empty stretch row below the figures keeps them at the top of the box.
    grid->setRowStretch(4, 1);

    // The placeholder shares the figures' cell and is painted over them.
    pnlPosicaoEstoqueOFF = new QWidget(this);
    pnlPosicaoEstoqueOFF->setObjectName(QStringLiteral("pnlPosicaoEstoqueOFF"));
    // The filled background is what hides the figures lying under the panel.
    pnlPosicaoEstoqueOFF->setAutoFillBackground(true);
    QFont italic = plain;
    italic.setItalic(true);
    pnlPosicaoEstoqueOFF->setFont(italic);
    QPalette grey = pnlPosicaoEstoqueOFF->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    pnlPosicaoEstoqueOFF->setPalette(grey);
    auto* lines = new QVBoxLayout(pnlPosicaoEstoqueOFF);
    lblDigite = new QLabel(pnlPosicaoEstoqueOFF);
    lblParaExibir = new QLabel(pnlPosicaoEstoqueOFF);
    lines->addStretch();
    for (QLabel* label : {lblDigite, lblParaExibir}) {
        label->setAlignment(Qt::AlignCenter);
        lines->addWidget(label);
    }
    lines->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(figures, 0, 0);
    layout->addWidget(pnlPosicaoEstoqueOFF, 0, 0);
    pnlPosicaoEstoqueOFF->raise();

    retranslateTexts();
}

// Example: exibir true, material 1500 and warehouse 3 read the position for those codes and hide
// the panel. exibir true with a null warehouse only shows the panel, so the dataset keeps its
// earlier rows under it.
void StockPositionBox::AtualizaPosicaoEstoque(bool exibir, const QVariant& material,
                                              const QVariant& almoxarifado) {
    if (!exibir) {
        Q_PosicaoEstoque.close();
        pnlPosicaoEstoqueOFF->show();
        return;
    }
    if (material.isNull() || almoxarifado.isNull()) {
        pnlPosicaoEstoqueOFF->show();
        return;
    }
    // Closing first makes the new parameter values apply to the open that follows.
    Q_PosicaoEstoque.close();
    Q_PosicaoEstoque.paramByName(QStringLiteral("material")).setAsFloat(material.toDouble());
    Q_PosicaoEstoque.paramByName(QStringLiteral("almoxarifado")).setAsFloat(almoxarifado.toDouble());
    Q_PosicaoEstoque.open();
    pnlPosicaoEstoqueOFF->hide();
}

// isHidden reports whether the panel itself was hidden. The answer therefore holds even while the
// box or its window is not on screen.
bool StockPositionBox::placeholderShown() const {
    return !pnlPosicaoEstoqueOFF->isHidden();
}

void StockPositionBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    QGroupBox::changeEvent(event);
}

void StockPositionBox::retranslateTexts() {
    setTitle(tr("Posição de Estoque"));
    lblEstoqueFisico->setText(tr("Estoque Físico"));
    lblReservado->setText(tr("Reservado"));
    lblDisponivel->setText(tr("Disponível"));
    // The quote mark opens on the first line and closes on the second, so the two labels read as
    // one quoted sentence.
    lblDigite->setText(QLatin1Char('"') + tr("Digite Material e Almoxarifado"));
    lblParaExibir->setText(tr("para exibir estas informações") + QLatin1Char('"'));
}

} // namespace requisition
