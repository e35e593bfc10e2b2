#include "zv_ToolClassAssign.h"

#include "zv_ToolFileNames.h"
#include "zv_ToolSession.h"

#include "classcheck/zv_ClassKey.h"
#include "commands/zv_SessionFile.h"
#include "records/zv_Format.h"
#include "session/zv_Expt.h"

#include <set>
#include <sstream>

namespace {

// What a student can measure of an enzyme: every constant but the activity figure Vn, which
// only sets the figures of the information panel. A class has as many different ones as the
// tables allow before any repeats.
std::string measurable(const std::string& ref)
{
    return ref.substr(0, 4) + ref.substr(5);
}
constexpr size_t kMeasurableEnzymes = 10 * 5 * 5 * 2 * 2 * 3;

} // namespace

zv_AssignedClass zv_AssignClass(int g, const zv_ClassList& list, zv_UniformSource& uniform)
{
    zv_AssignedClass assigned;
    zv_ClassFileNames names;
    std::vector<zv_ClassKeyRow> key;
    std::set<std::string> used;
    for (size_t k = 0; k < list.students.size(); ++k) {
        const zv_ClassListStudent& s = list.students[k];
        const std::string file = names.take(s.name, k + 1) + zv_SessionFileExtension;
        zv_ToolSession session(uniform);
        if (used.size() == kMeasurableEnzymes) used.clear();
        // A source that keeps repeating itself must not hang the command: after this many
        // draws the repeat is accepted.
        for (int tries = 0; tries < 100000; ++tries) {
            session.drawEnzyme(g);
            if (used.insert(measurable(session.session.EnzChar->ref)).second) break;
        }
        // Ready for work: day 1 has begun with one sample thawed and the planning hour spent.
        session.beginDay(1);
        assigned.files.push_back({file, zv_EncodeSession(zv_CurrentSessionContent())});
        const zv_EnzChar& e = *session.session.EnzChar;
        const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, 50.0f, 7.0f, 0.0f);
        key.push_back({s.name, file, e.ref, zv_Format("%.4g", {truth.Km}), zv_Format("%.4g", {truth.Vmax}), s.id});
    }
    std::ostringstream text;
    const std::string platform = zv_ClassListPlatform(list.kind);
    zv_WriteClassKey(key, text, platform.empty() ? std::string() : zv_ClassKeyIdHeader(platform, list.idColumn));
    assigned.key = text.str();
    return assigned;
}
