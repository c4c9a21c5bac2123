/*
 * Runs a cupsd of its own in the scratch folder and drives it through the CUPS command-line tools.
 * The constructor writes both settings files, starts the scheduler and returns once it answers;
 * CUPS_SERVER must be set before that, since the Listen line is made from it. Jobs are then read
 * back from the page log and the spool folder with the help of outside PDF tools.
 */
#include "tests/support/PrintSystem.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

namespace fs = std::filesystem;

// WaitForJob relies on PageLogFormat: it looks for "job", the number and a bar, then takes the
// five fields in this order. PreserveJobFiles keeps the spooled documents that Document points to.
constexpr const char* kSchedulerSettings = R"(Listen %1
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PageLogFormat job %j|%p|%{copies}|%{media}|%{sides}|%{print-scaling}
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

constexpr const char* kSchedulerFiles = R"(ServerRoot %1
RequestRoot %1/spool
TempDir %1/tmp
CacheDir %1/cache
StateDir %1/state
AccessLog %1/access_log
ErrorLog %1/error_log
PageLog %1/page_log
Printcap %1/printcap
FileDevice Yes
)";

// An ordinary user's PATH leaves these out.
QString AdminTool(const char* name) { return QString("/usr/sbin/") + name; }

void ReadPages(const QString& pdf, PrintedJob& job) {
  QXmlStreamReader xml(Process::Output("pdftotext", {"-bbox", pdf, "-"}));
  const auto millimetres = [&](const char* name) {
    return xml.attributes().value(name).toDouble() * 25.4 / 72;
  };
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"page") job.Pages.emplace_back(millimetres("width"), millimetres("height"));
    if (xml.name() == u"word") {
      // pdftotext measures in points from the top left, 72 to 25.4 mm. The sheet is turned a
      // quarter clockwise here: on a page 297 high, a word with y 10 to 14 and x 20 to 50 gets a
      // box from (283, 20) to (287, 50).
      const double length = job.Pages.back().height();
      const QRectF box(QPointF(length - millimetres("yMax"), millimetres("xMin")),
                       QPointF(length - millimetres("yMin"), millimetres("xMax")));
      // Reading the text moves the reader off the start tag and its attributes, so the box has to
      // be complete by now.
      job.Words.push_back({xml.readElementText(), box});
    }
  }
}

}  // namespace

PrintSystem::PrintSystem(const Scratch& scratch) : folder_(scratch / "cups") {
  for (const char* name : {"spool", "tmp", "cache", "state"}) fs::create_directory(folder_ / name);
  fs::permissions(folder_ / "tmp", fs::perms::all);  // under root the filters run as "lp"
  const fs::path settings = folder_ / "cupsd.conf";
  const fs::path files = folder_ / "cups-files.conf";
  WriteFile(settings,
            QString(kSchedulerSettings).arg(qEnvironmentVariable("CUPS_SERVER")).toStdString());
  WriteFile(files, QString(kSchedulerFiles).arg(folder_.c_str()).toStdString());

  // With -f cupsd stays in the foreground, so the child held here is the scheduler itself and ends
  // with this object.
  scheduler_.emplace(AdminTool("cupsd"),
                     QStringList{"-f", "-c", settings.c_str(), "-s", files.c_str()});
  WaitFor("the print scheduler",
          [] { return Process::Output("lpstat", {"-r"}).contains("is running"); });
}

void PrintSystem::AddPrinter(const QString& name) const {
  Process::Run(AdminTool("lpadmin"),
               {"-p", name, "-E", "-v", "file:///dev/null", "-m", "drv:///sample.drv/generic.ppd"});
}

void PrintSystem::AddDriverlessPrinter(const QString& name, const QString& address) const {
  Process::Run(AdminTool("lpadmin"), {"-p", name, "-E", "-v", address, "-m", "everywhere"});
  WaitFor("the scheduler to learn the printer's abilities", [&] {
    return Process::Output("lpoptions", {"-p", name}).contains("IPP Everywhere");
  });
}

void PrintSystem::SetDefault(const QString& name) const {
  Process::Run(AdminTool("lpadmin"), {"-d", name});
}

void PrintSystem::SetOptions(const QString& name, const QStringList& options) const {
  for (const QString& option : options) {
    Process::Run(AdminTool("lpadmin"), {"-p", name, "-o", option});
  }
}

void PrintSystem::RefuseJobs(const QString& name) const {
  Process::Run(AdminTool("cupsreject"), {name});
}

void PrintSystem::Pause(const QString& name) const {
  Process::Run(AdminTool("cupsdisable"), {name});
}

fs::path PrintSystem::Document(int number) const {
  return folder_ / "spool" / QString::asprintf("d%05d-001", number).toStdString();
}

int PrintSystem::JobCount() const {
  // Counts up to the first missing number, finished jobs included.
  int count = 0;
  while (fs::exists(Document(count + 1))) ++count;
  return count;
}

int PrintSystem::QueuedCount() const {
  return static_cast<int>(Process::Output("lpstat", {"-o"}).count('\n'));
}

PrintedJob PrintSystem::WaitForJob(int number) const {
  // The bar after the number keeps job 1 from matching job 12, and the newline holds out for a
  // complete line. For 3, "job 3|Office|2|A4|one-sided|none" gives the queue Office and 2 copies.
  const QRegularExpression entry(QString(R"(job %1\|(.*)\n)").arg(number));
  QRegularExpressionMatch logged;
  WaitFor("print job " + std::to_string(number), [&] {
    logged = entry.match(QString::fromStdString(ReadFile(folder_ / "page_log")));
    return logged.hasMatch();
  });

  const QStringList asked = logged.captured(1).split('|');
  PrintedJob job{asked.at(0), asked.at(1).toInt(), asked.at(2), asked.at(3), asked.at(4)};
  ReadPages(Document(number).c_str(), job);
  job.Fonts = Process::Output("pdffonts", {Document(number).c_str()});
  return job;
}

QImage PrintSystem::Picture(int number, int dotsPerInch) const {
  const fs::path picture = folder_ / "picture";
  // With -singlefile the first page is drawn and no page number is added to the name; pdftoppm
  // appends .pgm itself.
  Process::Run("pdftoppm", {"-r", QString::number(dotsPerInch), "-gray", "-singlefile",
                            Document(number).c_str(), picture.c_str()});
  return QImage(QString(picture.c_str()) + ".pgm");
}
