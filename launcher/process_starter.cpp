#include "launcher/process_starter.h"

#include <QProcess>
#include <QStringList>

std::string DetachedProcessStarter::Start(const StartCommand& command) {
    QStringList arguments;
    for (const std::string& argument : command.arguments) arguments << QString::fromStdString(argument);
    QProcess process;
    process.setProgram(QString::fromStdString(command.program.string()));
    process.setArguments(arguments);
    process.setWorkingDirectory(QString::fromStdString(command.folder.string()));
    if (process.startDetached()) return {};
    return process.errorString().toStdString();
}
