#pragma once

#include "online/save_records.h"
#include "server/request_context.h"

namespace Halvenor::SaveEndpoints {

/// Tells a device to lock or clear its save, or to carry on.
Reply Status(const RequestContext& context, const SaveStatusRequest& request);

/// The server's clock, unless `Status` would have a command.
Reply Time(const RequestContext& context, const SaveStatusRequest& request);

/// Keeps a sound save as the cloud copy. The first upload of a code binds it to its device.
Reply Upload(const RequestContext& context, const SaveUploadRequest& request);

/// Only for the device that an uploaded save is bound to.
Reply SetRecoveryPassword(const RequestContext& context, const SaveRecoveryPasswordSetRequest& request);

/// With the right password, binds the save to the new device and returns it sealed for that device.
Reply Download(const RequestContext& context, const SaveDownloadRequest& request);

}  // namespace Halvenor::SaveEndpoints
