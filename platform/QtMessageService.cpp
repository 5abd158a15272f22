#include "platform/QtMessageService.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace bw {

namespace {

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void QtMessageService::MettiIcona(QMessageBox& box, Icon icon)
{
    const QMessageBox::Icon tipo = qtIcon(icon);
    if (tipo == QMessageBox::NoIcon)
        return;
    const std::pair<int, qreal> chiave{int(tipo), box.devicePixelRatio()};
    auto it = icone_.find(chiave);
    if (it == icone_.end()) {
        box.setIcon(tipo);
        it = icone_.emplace(chiave, box.iconPixmap()).first;
    }
    box.setIconPixmap(it->second);
}

Answer QtMessageService::show(const std::string& text, const std::string& title, Icon icon,
                              Buttons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    MettiIcona(box, icon);
    switch (buttons) {
    case Buttons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Buttons::YesNoCancel:
        // The close box of this box answers Cancel.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
    }
    return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::OK;
}

std::optional<std::string> QtMessageService::input(const std::string& prompt,
                                                   const std::string& title,
                                                   const std::string& initial)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                              QString::fromStdString(prompt), QLineEdit::Normal,
                              QString::fromStdString(initial), &ok);
    if (!ok)
        return std::nullopt;
    return text.toStdString();
}

}  // namespace bw
