#include "Site.h"

namespace kest {

Site SiteFromModel(const ConfigurationModel& model)
{
    Site site;
    site.model = model.modelList.Selection();
    site.configuration = model.controllerConfigurationList.Selection();
    for (int n = 0; n < SourceRowCount; ++n)
        site.sourceInputs[n] = model.sourceRows[n].input.Selection();
    for (int n = 0; n < OutputRowCount; ++n) {
        site.outputs[n].controller = model.outputRows[n].controller.Selection();
        site.outputs[n].zone = model.outputRows[n].zone.Selection();
    }
    return site;
}

void ApplySite(const Site& site, ConfigurationModel& model)
{
    // A model that was never filled has no entries to select.
    if (model.modelList.Count() == 0)
        model.InitConfigurationModel();

    model.SelectPreset(site.model, site.configuration);
    for (int n = 0; n < SourceRowCount; ++n)
        model.sourceRows[n].input.Select(site.sourceInputs[n]);
    for (int n = 0; n < OutputRowCount; ++n) {
        model.outputRows[n].controller.Select(site.outputs[n].controller);
        model.outputRows[n].zone.Select(site.outputs[n].zone);
    }
}

} // namespace kest
