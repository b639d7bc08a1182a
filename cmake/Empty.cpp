// Lets a part of the build have no sources yet.
