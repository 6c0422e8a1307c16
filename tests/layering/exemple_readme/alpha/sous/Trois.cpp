// lone source
